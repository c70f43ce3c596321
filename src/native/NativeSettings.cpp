/*
 * Turns the configuration text into a settings object. Parse cuts the text into entries, splits
 * each into key and value, and hands the value to the reader registered for that key. A reader
 * writes its field only after the value has passed its checks, so a bad value leaves the field as
 * it was. Keys with the remote prefix bypass the readers and are collected as they come.
 */
#include "native/NativeSettings.h"

#include "engine/core/Strings.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace native {

namespace {

// The whole text must be one finite number: "1.5" passes, while "1.5s", "+1" and an empty text do
// not. The finite test is needed because from_chars also accepts "inf" and "nan".
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Only these exact lower-case words count; "True" or "1" is a bad value.
std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// Reads one value into its field; false when the value does not fit.
using FieldReader = std::function<bool(NativeSettings&, std::string_view)>;

// The pointer to member lets one reader serve all the delay fields. Zero is allowed, a negative
// time is not: "initDelay=-1" leaves 0.5 in place.
FieldReader Seconds(double NativeSettings::*field) {
    return [field](NativeSettings& settings, std::string_view text) {
        std::optional<double> seconds = ParseNumber(text);
        if (!seconds || *seconds < 0.0)
            return false;
        settings.*field = *seconds;
        return true;
    };
}

FieldReader Flag(bool NativeSettings::*field) {
    return [field](NativeSettings& settings, std::string_view text) {
        std::optional<bool> flag = ParseFlag(text);
        if (!flag)
            return false;
        settings.*field = *flag;
        return true;
    };
}

// Accepts every value, an empty one included, so "gameName=" clears the name. The text is copied
// because the view points into the caller's configuration.
FieldReader Text(std::string NativeSettings::*field) {
    return [field](NativeSettings& settings, std::string_view text) {
        settings.*field = std::string(text);
        return true;
    };
}

// The table is built once, on the first call. Its transparent comparison lets Parse search with a
// string view without building a string.
const std::map<std::string, FieldReader, std::less<>>& Readers() {
    static const std::map<std::string, FieldReader, std::less<>> readers{
        {"initSuccess", Flag(&NativeSettings::initSuccess)},
        {"initDelay", Seconds(&NativeSettings::initDelay)},
        {"onlineConfigDelay", Seconds(&NativeSettings::onlineConfigDelay)},
        {"attributionDelay", Seconds(&NativeSettings::attributionDelay)},
        {"loadDelay", Seconds(&NativeSettings::loadDelay)},
        {"retryDelay", Seconds(&NativeSettings::retryDelay)},
        {"responseDelay", Seconds(&NativeSettings::responseDelay)},
        {"adSeconds", Seconds(&NativeSettings::adSeconds)},
        {"fillRate",
         [](NativeSettings& settings, std::string_view text) {
             std::optional<double> rate = ParseNumber(text);
             // Both ends are valid: 0 and 1 are accepted, 1.1 is not.
             if (!rate || *rate < 0.0 || *rate > 1.0)
                 return false;
             settings.fillRate = *rate;
             return true;
         }},
        {"onlineConfigSuccess", Flag(&NativeSettings::onlineConfigSuccess)},
        {"privacyOptionsRequired", Flag(&NativeSettings::privacyOptionsRequired)},
        {"seed",
         [](NativeSettings& settings, std::string_view text) {
             // Reading into an unsigned 32-bit value refuses a minus sign and anything above
             // 4294967295.
             std::uint32_t seed = 0;
             auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
             if (text.empty() || error != std::errc() || end != text.data() + text.size())
                 return false;
             settings.seed = seed;
             return true;
         }},
        {"gameName", Text(&NativeSettings::gameName)},
        {"appVersion", Text(&NativeSettings::appVersion)},
        {"fail",
         [](NativeSettings& settings, std::string_view text) {
             // A later "fail" entry replaces the earlier list instead of adding to it.
             settings.fail.clear();
             while (!text.empty()) {
                 // For "showReward, autoLoginAsync" the comma is at 10, so the first name is the
                 // first ten characters and the rest is trimmed on the next pass. Without a comma,
                 // substr takes all that is left.
                 const size_t comma = text.find(',');
                 const std::string_view method = engine::Trim(text.substr(0, comma));
                 // Skips the gaps left by doubled or trailing commas, so the set never holds an
                 // empty name.
                 if (!method.empty())
                     settings.fail.emplace(method);
                 text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
             }
             return true;
         }},
    };
    return readers;
}

constexpr std::string_view remotePrefix = "remote.";

} // namespace

NativeSettings NativeSettings::Parse(std::string_view text) {
    NativeSettings settings;
    while (!text.empty()) {
        const size_t end = text.find(';');
        const std::string_view entry = engine::Trim(text.substr(0, end));
        // The text must move past the entry before any continue below, or the loop would never
        // end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (entry.empty())
            continue;
        // The first "=" splits the entry, so a value may hold more of them: "remote.url=a=b" gives
        // the value "a=b". A ";" cannot be part of a value, as entries are cut there first.
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            engine::Log::Warning("[KovalinthNative]: config entry {} has no '='; skipped", engine::QuotedForLog(entry));
            continue;
        }
        const std::string_view key = engine::Trim(entry.substr(0, equals));
        const std::string_view value = engine::Trim(entry.substr(equals + 1));
        // A bare "remote." has no key after the prefix, so it falls through and is logged as
        // unknown. Repeated remote keys are all kept, whereas for an ordinary key the last valid
        // value wins.
        if (key.starts_with(remotePrefix) && key.size() > remotePrefix.size()) {
            settings.remote.emplace_back(key.substr(remotePrefix.size()), value);
            continue;
        }
        auto reader = Readers().find(key);
        if (reader == Readers().end())
            engine::Log::Warning("[KovalinthNative]: unknown config key {}; skipped", engine::QuotedForLog(key));
        else if (!reader->second(settings, value))
            engine::Log::Warning("[KovalinthNative]: config key {} has a bad value {}; default kept",
                                 engine::QuotedForLog(key), engine::QuotedForLog(value));
    }
    return settings;
}

} // namespace native
