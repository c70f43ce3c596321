#pragma once

#include <memory>
#include <string>

namespace game {

// The build switches, a data asset of the resources folder loaded once by name ("ProjectConstants").
class ProjectConstants {
public:
    // The loaded asset; the first call loads it. A missing or unreadable file is logged and gives every
    // switch off and an empty version.
    static ProjectConstants& Instance();

    bool GameState() const { return constructor; }
    void SetGameState(bool value) { constructor = value; }
    bool EnabledPellagor() const { return enabledPellagor; }
    void SetEnabledPellagor(bool value) { enabledPellagor = value; }
    bool Advertising() const { return advertising; }
    void SetAdvertising(bool value) { advertising = value; }
    bool Firebase() const { return firebase; }
    void SetFirebase(bool value) { firebase = value; }
    const std::string& VersionCode() const { return versionCode; }
    void SetVersionCode(std::string value) { versionCode = std::move(value); }

    template <class V> void Fields(V& v) {
        v("constructor", constructor);
        v("enabledPellagor", enabledPellagor);
        v("advertising", advertising);
        v("firebase", firebase);
        v("versionCode", versionCode);
    }

    // The asset read from its JSON text; nothing for a text that is no JSON object.
    static std::unique_ptr<ProjectConstants> FromJson(const std::string& text);

private:
    static std::unique_ptr<ProjectConstants> Load();

    static std::unique_ptr<ProjectConstants> _instance;

    bool constructor = false;
    bool enabledPellagor = false;
    bool advertising = false;
    bool firebase = false;
    std::string versionCode;
};

} // namespace game
