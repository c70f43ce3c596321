/*
 * Gives three bean records their JSON conversions: reading goes through the shared ReadRecord,
 * writing straight through JsonUtility.
 */
#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/StaticInfo.h"

#include "engine/core/Strings.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"

namespace KovalinthSDKNS {

namespace {

// Record appears only in the return type, so each caller must name it explicitly; recordName
// serves the log line alone.
template <class Record> std::optional<Record> ReadRecord(std::string_view text, const char* recordName) {
    // A text of blanks counts as empty and returns before the parser runs, so it leaves no log
    // entry.
    if (engine::IsBlank(text))
        return std::nullopt;
    std::optional<Record> record = engine::JsonUtility::FromJson<Record>(text);
    if (!record)
        engine::Log::Error("[KovalinthSDK]: couldn't read {} from {}", recordName, engine::QuotedForLog(text));
    // Callers get the same empty result for a blank and for an unreadable text; only the log tells
    // them apart.
    return record;
}

} // namespace

std::optional<InitSuccessResult> InitSuccessResult::FromJson(std::string_view text) {
    return ReadRecord<InitSuccessResult>(text, "InitSuccessResult");
}
std::string InitSuccessResult::ToJson() const {
    return engine::JsonUtility::ToJson(*this);
}

std::optional<StaticInfo> StaticInfo::FromJson(std::string_view text) {
    return ReadRecord<StaticInfo>(text, "StaticInfo");
}
std::string StaticInfo::ToJson() const {
    return engine::JsonUtility::ToJson(*this);
}

std::optional<AttributionInfo> AttributionInfo::FromJson(std::string_view text) {
    return ReadRecord<AttributionInfo>(text, "AttributionInfo");
}
std::string AttributionInfo::ToJson() const {
    return engine::JsonUtility::ToJson(*this);
}

} // namespace KovalinthSDKNS
