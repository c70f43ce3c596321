/*
 * Keeps one shared record of build switches, created on the first Instance() call. Load() gives
 * DataAssets the asset's name and FromJson as the parser, so reading and the fallback to defaults
 * happen there.
 */
#include "game/constants/ProjectConstants.h"

#include "engine/json/JsonUtility.h"
#include "game/data/DataAssets.h"

namespace game {

namespace {
constexpr const char* assetName = "Resources/ProjectConstants";
}

std::unique_ptr<ProjectConstants> ProjectConstants::_instance;

ProjectConstants& ProjectConstants::Instance() {
    // DataAssets::Load returns a default record on failure, never null, so a failed read is not
    // tried again and the dereference below holds.
    if (!_instance)
        _instance = Load();
    return *_instance;
}

std::unique_ptr<ProjectConstants> ProjectConstants::FromJson(const std::string& text) {
    auto record = engine::JsonUtility::FromJson<ProjectConstants>(text);
    return record ? std::make_unique<ProjectConstants>(std::move(*record)) : nullptr;
}

std::unique_ptr<ProjectConstants> ProjectConstants::Load() {
    return DataAssets::Load<ProjectConstants>(assetName, FromJson);
}

} // namespace game
