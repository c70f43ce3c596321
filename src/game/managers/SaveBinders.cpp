/*
 * Loads saved values into observables and writes their changes back under the same keys. A scalar
 * binding first reads its starting value, then hands it to the shared binding step with a small
 * writer that encodes the type; subscribing delivers that value at once, so the first write
 * directly follows the read. Text that cannot be decoded is therefore set aside during the read,
 * and the default takes its place. The writers reach the store through the owner, which has to
 * outlive the subscriptions in the bag.
 */
#include "game/managers/SaveBinders.h"

#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/store/KeyValueStore.h"

#include <charconv>
#include <optional>

namespace game {

namespace {
// The text that stands for "no date-time stored".
constexpr const char* noDateTime = "-1";

// The stored number, `defaultValue` for a missing key; a value that is no such number is logged with its key
// and kept aside before the binding writes over it.
template <class T>
T StoredNumber(engine::KeyValueStore& store, const std::string& key, T defaultValue, std::optional<T> found) {
    // A missing key leaves here with the default and no log line; only a key that exists without a
    // readable number goes on.
    if (!store.HasKey(key) || found)
        return found.value_or(defaultValue);
    engine::Log::Error(
        "[DataManager]: couldn't get a number from key \"{}\": {} is not one; it is kept aside and "
        "the default is used",
        key, engine::QuotedForLog(store.GetString(key)));
    store.SetAside(key);
    return defaultValue;
}
} // namespace

void Binding::Written() const {
    // Without the flag the value is already in the store, but this binding asks for no commit.
    if (saveOnChange)
        owner->SaveData();
}

void SaveBinders::BindInt(engine::DisposableBag& bag, engine::ReactiveProperty<int>& property,
                          const std::string& prefKey, int defaultValue, bool saveOnChange) {
    const int initial = StoredNumber(*store, prefKey, defaultValue, store->FindInt(prefKey));
    BindProperty(
        bag, property, MakeBinding(prefKey, saveOnChange), initial,
        [](const Binding& binding, int value) { binding.owner->Store().SetInt(binding.prefKey, value); });
}

void SaveBinders::BindFloat(engine::DisposableBag& bag, engine::ReactiveProperty<float>& property,
                            const std::string& prefKey, float defaultValue, bool saveOnChange) {
    const float initial = StoredNumber(*store, prefKey, defaultValue, store->FindFloat(prefKey));
    BindProperty(
        bag, property, MakeBinding(prefKey, saveOnChange), initial,
        [](const Binding& binding, float value) { binding.owner->Store().SetFloat(binding.prefKey, value); });
}

void SaveBinders::BindBool(engine::DisposableBag& bag, engine::ReactiveProperty<bool>& property,
                           const std::string& prefKey, bool defaultValue, bool saveOnChange) {
    // Goes through the integer reader, so a stored 7 loads as true and is written back as 1.
    const bool initial = StoredNumber(*store, prefKey, defaultValue ? 1 : 0, store->FindInt(prefKey)) != 0;
    BindProperty(bag, property, MakeBinding(prefKey, saveOnChange), initial,
                 [](const Binding& binding, bool value) {
                     binding.owner->Store().SetInt(binding.prefKey, value ? 1 : 0);
                 });
}

void SaveBinders::BindDateTime(engine::DisposableBag& bag,
                               engine::ReactiveProperty<engine::DateTime>& property,
                               const std::string& prefKey, engine::DateTime defaultValue, bool saveOnChange) {
    BindProperty(bag, property, MakeBinding(prefKey, saveOnChange), GetDateTime(prefKey, defaultValue),
                 [](const Binding& binding, const engine::DateTime& value) {
                     binding.owner->SetDateTime(binding.prefKey, value);
                 });
}

std::string SaveBinders::GetString(const std::string& key, const std::string& defaultValue) const {
    return store->HasKey(key) ? store->GetString(key, defaultValue) : defaultValue;
}

engine::DateTime SaveBinders::GetDateTime(const std::string& key, engine::DateTime defaultValue) const {
    const std::string text = GetString(key, noDateTime);
    // Tested before parsing, because -1 is itself a valid number and would go on to be unpacked as
    // a date.
    if (text == noDateTime)
        return defaultValue;
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, packed);
    // Parsing stops at the first character that is no digit, so 12x yields 12 short of the end and
    // is refused; a number too large for 64 bits is refused through the error code.
    if (failure != std::errc() || last != end || text.empty()) {
        engine::Log::Error(
            "[DataManager]: couldn't get correct date-time from key \"{}\": {} is not a number", key,
            engine::QuotedForLog(text));
        store->SetAside(key);
        return defaultValue;
    }
    // A well-formed number may still be no packed date-time; catching the error here keeps one bad
    // value from stopping the binding.
    try {
        return engine::DateTime::FromPacked(packed);
    } catch (const engine::Error& error) {
        engine::Log::Error("[DataManager]: couldn't get correct date-time from key \"{}\": {}", key,
                           error.what());
        store->SetAside(key);
        return defaultValue;
    }
}

void SaveBinders::SetString(const std::string& key, const std::string& text) {
    store->SetString(key, text);
}

void SaveBinders::SetDateTime(const std::string& key, engine::DateTime value) {
    store->SetString(key, std::to_string(value.ToPacked()));
}

void SaveBinders::SaveData() {
    store->RequestSave();
}

} // namespace game
