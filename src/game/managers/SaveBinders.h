#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/DateTime.h"

#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

class SaveBinders;

// What a binding keeps for as long as its subscription lives: the owner, the store key and whether every
// write is flushed to disk (with the frame's commit).
struct Binding {
    SaveBinders* owner = nullptr;
    std::string prefKey;
    bool saveOnChange = false;

    // Asks for the store's flush after a write when the binding wants it.
    void Written() const;
};

// A list binding also names the list it writes.
template <class T> struct CollectionBinding : Binding {
    const engine::ReactiveCollection<T>* reactiveCollection = nullptr;
};

// Ties observable values to keys of the key-value store. A binding reads the stored value once (or takes the
// default), puts it into the observable and from then on writes every new value back to the same key,
// optionally flushing the store: every flush asked for during a frame is one commit at the frame's end, so
// the values one action changes reach the disk together. Encodings: whole and real numbers natively, switches
// as 1 or 0, date-times as the decimal text of their packed 64-bit form, records as JSON text, lists as JSON
// arrays.
class SaveBinders : public engine::Component {
public:
    explicit SaveBinders(engine::KeyValueStore& store) : store(&store) {}

    // Scalars and records write the loaded (or default) value back at once.
    void BindInt(engine::DisposableBag& bag, engine::ReactiveProperty<int>& property,
                 const std::string& prefKey, int defaultValue, bool saveOnChange);
    void BindFloat(engine::DisposableBag& bag, engine::ReactiveProperty<float>& property,
                   const std::string& prefKey, float defaultValue, bool saveOnChange);
    // Any stored value other than 0 reads as true.
    void BindBool(engine::DisposableBag& bag, engine::ReactiveProperty<bool>& property,
                  const std::string& prefKey, bool defaultValue, bool saveOnChange);
    void BindDateTime(engine::DisposableBag& bag, engine::ReactiveProperty<engine::DateTime>& property,
                      const std::string& prefKey, engine::DateTime defaultValue, bool saveOnChange);
    // A record with a `Fields` template, stored as the JSON utility's text. Defined in
    // SerializableBindings.h.
    template <class T>
    void BindSerializable(engine::DisposableBag& bag, engine::ReactiveProperty<T>& property,
                          const std::string& prefKey, T defaultValue, bool saveOnChange);
    // Fills the list from the stored JSON array (or the default) and writes the whole list whenever an item
    // is added or replaced; nothing is written at bind time. Defined in SerializableBindings.h.
    template <class T>
    void BindCollection(engine::DisposableBag& bag, engine::ReactiveCollection<T>& collection,
                        const std::string& prefKey, std::vector<T> defaultValue, bool saveOnChange);

    // The stored string, or `defaultValue` when the key is missing.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    // The stored date-time; a missing key or the text "-1" gives `defaultValue`. A text that is no packed
    // date-time is logged with its key and gives `defaultValue`.
    engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue) const;
    void SetString(const std::string& key, const std::string& text);
    void SetDateTime(const std::string& key, engine::DateTime value);
    // Defined in SerializableBindings.h.
    template <class T> void SetSerializableToPrefs(const std::string& key, const T& record);
    // The stored record; a missing key gives `defaultValue`, an empty or unreadable text is logged and gives
    // `defaultValue`. Defined in SerializableBindings.h.
    template <class T> T GetSerializableFromPrefs(const std::string& key, T defaultValue) const;
    // Flushes the store to disk at the end of this frame, with every other change the frame makes.
    void SaveData();

protected:
    engine::KeyValueStore& Store() const { return *store; }

private:
    // Sets the property to `initial`, then writes every value it holds from now on with `write`.
    template <class T, class Write>
    void BindProperty(engine::DisposableBag& bag, engine::ReactiveProperty<T>& property, Binding binding,
                      T initial, Write write) {
        property.SetValue(std::move(initial));
        property
            .Subscribe([binding = std::move(binding), write = std::move(write)](const T& value) {
                write(binding, value);
                binding.Written();
            })
            .AddTo(bag);
    }

    Binding MakeBinding(const std::string& prefKey, bool saveOnChange) {
        return {this, prefKey, saveOnChange};
    }

    engine::KeyValueStore* store;
};

} // namespace game
