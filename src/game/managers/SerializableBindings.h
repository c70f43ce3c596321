/*
 * Stores records and lists as JSON text and loads them back. A missing key gives the default
 * silently; text that does not fit the type is logged, set aside and replaced by the default.
 * Records then share the scalar bindings' path, which writes at bind time, while lists fill the
 * collection first and subscribe afterwards, so loading triggers no write.
 */
#pragma once

// The record and list bindings of SaveBinders. This header pulls in the JSON library: include it only from
// the source file that makes these bindings.

#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/store/KeyValueStore.h"
#include "game/managers/SaveBinders.h"

#include <optional>
#include <type_traits>

namespace game {

namespace detail {

template <class T> bool ReadListItem(const nlohmann::json& json, T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        // Only true and false pass; the number 1 is refused, not read as true.
        if (!json.is_boolean())
            return false;
        item = json.get<bool>();
        return true;
    } else {
        // The library converts between kinds of number, so 2.7 read as int becomes 2; a string in
        // place of a number throws and is refused.
        try {
            item = json.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

// The items of a JSON array text; nothing when the text is no array of the item type ("null" included).
template <class T> std::optional<std::vector<T>> ReadList(const std::string& text) {
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array())
        return std::nullopt;
    std::vector<T> items;
    items.reserve(parsed.size());
    for (const nlohmann::json& element : parsed) {
        T item{};
        // One misfit drops the whole list, since skipping it would shift the later items to other
        // indices: [true,3,false] read as bool gives nothing.
        if (!ReadListItem(element, item))
            return std::nullopt;
        items.push_back(item);
    }
    return items;
}

// A compact JSON array of the items in order, such as [true,false,false].
template <class Items> std::string WriteList(const Items& items) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& item : items)
        array.push_back(item);
    return array.dump();
}

} // namespace detail

template <class T> void SaveBinders::SetSerializableToPrefs(const std::string& key, const T& record) {
    store->SetString(key, engine::JsonUtility::ToJson(record));
}

template <class T> T SaveBinders::GetSerializableFromPrefs(const std::string& key, T defaultValue) const {
    if (!store->HasKey(key))
        return defaultValue;
    const std::string text = store->GetString(key, "");
    std::optional<T> record = text.empty() ? std::nullopt : engine::JsonUtility::FromJson<T>(text);
    if (!record) {
        engine::Log::Error("[DataManager]: couldn't get correct data for serializable from key \"{}\"", key);
        store->SetAside(key);
        return defaultValue;
    }
    return std::move(*record);
}

template <class T>
void SaveBinders::BindSerializable(engine::DisposableBag& bag, engine::ReactiveProperty<T>& property,
                                   const std::string& prefKey, T defaultValue, bool saveOnChange) {
    BindProperty(bag, property, MakeBinding(prefKey, saveOnChange),
                 GetSerializableFromPrefs(prefKey, std::move(defaultValue)),
                 [](const Binding& binding, const T& value) {
                     binding.owner->SetSerializableToPrefs(binding.prefKey, value);
                 });
}

template <class T>
void SaveBinders::BindCollection(engine::DisposableBag& bag, engine::ReactiveCollection<T>& collection,
                                 const std::string& prefKey, std::vector<T> defaultValue, bool saveOnChange) {
    CollectionBinding<T> binding;
    binding.owner = this;
    binding.prefKey = prefKey;
    binding.saveOnChange = saveOnChange;
    // Held by address, so the collection must outlive the subscriptions in the bag.
    binding.reactiveCollection = &collection;

    // A missing key takes the default through its text form, so both cases share one parsing path;
    // the default itself stays intact for the fallback below.
    const std::string text = GetString(prefKey, detail::WriteList(defaultValue));
    std::optional<std::vector<T>> loaded = detail::ReadList<T>(text);
    if (!loaded) {
        engine::Log::Error("[DataManager]: couldn't get correct list from key \"{}\": {} is not a JSON array",
                           prefKey, engine::QuotedForLog(text));
        store->SetAside(prefKey);
        loaded = std::move(defaultValue);
    }
    // Works by index because the collection may already hold items: with two present and three
    // loaded, 0 and 1 are replaced and 2 is added. Items beyond the loaded length stay.
    for (std::size_t i = 0; i < loaded->size(); ++i) {
        const int index = static_cast<int>(i);
        if (index < collection.Count())
            collection.Set(index, (*loaded)[i]);
        else
            collection.Add((*loaded)[i]);
    }

    // The event is ignored and the list is written whole, so one writer serves both additions and
    // replacements.
    auto write = [binding](const auto&) {
        binding.owner->SetString(binding.prefKey, detail::WriteList(*binding.reactiveCollection));
        binding.Written();
    };
    collection.ObserveAdd().Subscribe(write).AddTo(bag);
    collection.ObserveReplace().Subscribe(write).AddTo(bag);
}

} // namespace game
