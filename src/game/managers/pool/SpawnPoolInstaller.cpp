/*
 * Turns pool declarations read from JSON into object pools keyed by template name, and tracks what
 * they hand out. Load parses the file and adds the templates it leaves out; InstallPools then
 * builds the pools, which must happen before a spawn, preload or clear. Spawn records the instance
 * in spawnedTransforms with its lifetime and a rising order number, and Despawn accepts only
 * instances recorded there. The lifetimes let the pools and the registry notice objects destroyed
 * elsewhere.
 */
#include "game/managers/pool/SpawnPoolInstaller.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "game/data/DataAssets.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace game {

namespace {

constexpr const char* assetName = "SpawnPoolInstaller";

// The file form of the settings every declaration has.
struct PoolSettingsFile {
    bool CollectionCheck = true;
    int DefaultCapacity = 10;
    int MaxSize = 10;
    bool Preload = false;
    // Named differently from Fields so that a derived struct can list its own key and then add
    // these shared ones.
    template <class V> void SettingFields(V& v) {
        v("CollectionCheck", CollectionCheck);
        v("DefaultCapacity", DefaultCapacity);
        v("MaxSize", MaxSize);
        v("Preload", Preload);
    }

    // A pool keeps at least one spare: a smaller MaxSize of the declaration `name` is logged and raised.
    int CheckedMaxSize(const std::string& name) const {
        // A MaxSize of 0 or -3 comes back as 1, because CreatePool raises for a size below 1.
        if (MaxSize >= 1)
            return MaxSize;
        engine::Log::Error(
            "[SpawnPoolInstaller]: the pool declaration \"{}\" in \"{}\" has MaxSize {}; it keeps 1 "
            "spare",
            name, DataAssets::FileOf(assetName).string(), MaxSize);
        return 1;
    }
};

// A declaration names its template.
struct DeclarationFile : PoolSettingsFile {
    std::string transform;
    template <class V> void Fields(V& v) {
        v("transform", transform);
        SettingFields(v);
    }
};

struct CollectionFile : PoolSettingsFile {
    std::vector<std::string> transforms;
    template <class V> void Fields(V& v) {
        v("transforms", transforms);
        SettingFields(v);
    }
};

struct InstallerFile {
    std::vector<DeclarationFile> bindPools;
    std::vector<CollectionFile> collectionsBindPools;
    template <class V> void Fields(V& v) {
        v("bindPools", bindPools);
        v("collectionsBindPools", collectionsBindPools);
    }
};

// The pointer is borrowed from the registry, and FromJson copies the template at once. nullptr
// tells the caller to skip this one name and carry on with the rest.
const engine::Prefab* FindTemplate(const engine::PrefabRegistry& templates, const std::string& name) {
    if (templates.Contains(name))
        return &templates.Get(name);
    engine::Log::Error(
        "[SpawnPoolInstaller]: no template named \"{}\" is registered; its pool declaration in \"{}\" "
        "is skipped",
        name, DataAssets::FileOf(assetName).string());
    return nullptr;
}

// This callback and the two after it check Alive first: the object may have been destroyed while
// the pool still held its entry, and the raw pointer must not be followed then.
void Activate(PooledObject& pooled) {
    if (pooled.Alive())
        pooled.object->SetActive(true);
}

void Deactivate(PooledObject& pooled) {
    if (pooled.Alive())
        pooled.object->SetActive(false);
}

void DestroyPooled(PooledObject& pooled) {
    if (pooled.Alive())
        pooled.object->world().Destroy(*pooled.object);
}

} // namespace

SpawnPoolInstaller::SpawnPoolInstaller(std::vector<BindPool> declarations,
                                       std::vector<BindPoolCollection> collections)
    : collectionsBindPools(std::move(collections)) {
    for (BindPool& declaration : declarations)
        bindPools.push_back(std::make_shared<BindPool>(std::move(declaration)));
}

std::unique_ptr<SpawnPoolInstaller> SpawnPoolInstaller::Load(const engine::PrefabRegistry& templates) {
    std::unique_ptr<SpawnPoolInstaller> installer = DataAssets::Load<SpawnPoolInstaller>(
        assetName, [&templates](const std::string& text) { return FromJson(text, templates); });
    installer->DeclareTheRest(templates);
    return installer;
}

void SpawnPoolInstaller::DeclareTheRest(const engine::PrefabRegistry& templates) {
    // Templates of collections count as declared too; otherwise each would get a second
    // declaration in the list.
    std::set<std::string> declared;
    for (const BindPoolCollection& collection : collectionsBindPools)
        for (const engine::Prefab& templateObject : collection.transforms)
            declared.insert(templateObject.name);
    for (const auto& declaration : bindPools)
        declared.insert(declaration->Name());
    std::vector<std::string> undeclared;
    for (const std::string& name : templates.Names())
        if (declared.count(name) == 0) {
            // Appended to the list, so BindPools shows these as well, and with Preload false
            // MPool's preload passes over them.
            bindPools.push_back(std::make_shared<BindPool>(
                templates.Get(name), true, BindPool{}.DefaultCapacity, BindPool{}.MaxSize, false));
            undeclared.push_back("\"" + name + "\"");
        }
    if (!undeclared.empty())
        engine::Log::Error(
            "[SpawnPoolInstaller]: \"{}\" declares no pool for {}; each gets a pool of {} spares",
            DataAssets::FileOf(assetName).string(), fmt::join(undeclared, ", "), BindPool{}.MaxSize);
}

std::unique_ptr<SpawnPoolInstaller> SpawnPoolInstaller::FromJson(const std::string& text,
                                                                 const engine::PrefabRegistry& templates) {
    std::optional<InstallerFile> file = engine::JsonUtility::FromJson<InstallerFile>(text);
    // Differs from a parsed file without entries, which gives an installer with empty lists.
    if (!file)
        return nullptr;
    std::vector<BindPool> declarations;
    // The size is checked only for a template that was found, so a skipped entry logs just the
    // missing name.
    for (const DeclarationFile& entry : file->bindPools)
        if (const engine::Prefab* found = FindTemplate(templates, entry.transform))
            declarations.emplace_back(*found, entry.CollectionCheck, entry.DefaultCapacity,
                                      entry.CheckedMaxSize(entry.transform), entry.Preload);
    std::vector<BindPoolCollection> collections;
    for (const CollectionFile& entry : file->collectionsBindPools) {
        // A collection has no name of its own, so its joined template names identify it in the
        // size error.
        const std::string names = fmt::format("{}", fmt::join(entry.transforms, ", "));
        BindPoolCollection collection{
            {}, entry.CollectionCheck, entry.DefaultCapacity, entry.CheckedMaxSize(names), entry.Preload};
        for (const std::string& name : entry.transforms)
            if (const engine::Prefab* found = FindTemplate(templates, name))
                collection.transforms.push_back(*found);
        // Kept even if none of its names was found; an empty collection installs nothing.
        collections.push_back(std::move(collection));
    }
    return std::make_unique<SpawnPoolInstaller>(std::move(declarations), std::move(collections));
}

void SpawnPoolInstaller::InstallPools(engine::DiContainer& container) {
    engine::Transform& parent = container.Resolve<engine::Transform>("Trash");
    // Settings are copied to one declaration per template, so the size is not shared: three
    // templates with MaxSize 10 may keep 30 spares in all.
    std::vector<std::shared_ptr<BindPool>> fromCollections;
    for (const BindPoolCollection& collection : collectionsBindPools)
        for (const engine::Prefab& templateObject : collection.transforms)
            fromCollections.push_back(std::make_shared<BindPool>(templateObject, collection.CollectionCheck,
                                                                 collection.DefaultCapacity,
                                                                 collection.MaxSize, collection.Preload));
    for (const auto& declaration : fromCollections)
        Install(declaration, container, parent);
    for (const auto& declaration : bindPools)
        Install(declaration, container, parent);
}

void SpawnPoolInstaller::Install(const std::shared_ptr<BindPool>& declaration, engine::DiContainer& container,
                                 engine::Transform& parent) {
    // Without this check a second InstallPools run would replace the pool of a list declaration
    // and lose its spares.
    if (nameDictonary.count(declaration->Name()) > 0)
        return;
    // Points into the shared declaration, which nameDictonary keeps alive together with the pool
    // that uses it.
    const engine::Prefab* templateObject = &declaration->transform;
    // The container and the parent are captured by reference, so both have to outlive the pools.
    auto create = [&container, &parent, templateObject] {
        engine::GameObject& made =
            engine::Instantiate(container, parent.gameObject().world(), *templateObject, &parent);
        return PooledObject{&made, made.Lifetime()};
    };
    declaration->CreatePool(create, Activate, Deactivate, DestroyPooled, declaration->CollectionCheck,
                            declaration->DefaultCapacity, declaration->MaxSize);
    // Entered only once the pool exists: if CreatePool raises, no name is left pointing at a
    // declaration without a pool.
    nameDictonary.emplace(declaration->Name(), declaration);
}

// Looks at installed pools only, so a declared name also raises until InstallPools has run.
BindPool::Pool& SpawnPoolInstaller::PoolOf(const std::string& name) {
    auto found = nameDictonary.find(name);
    if (found == nameDictonary.end())
        throw engine::Error("SpawnPoolInstaller: no pool is declared for \"" + name +
                            "\"; declare it in the pool declarations");
    return *found->second->pool;
}

void SpawnPoolInstaller::Preload(const std::string& name) {
    PoolOf(name).Prewarm();
}

void SpawnPoolInstaller::Clear(const std::string& name) {
    PoolOf(name).Clear();
}

engine::Transform& SpawnPoolInstaller::Spawn(const std::string& name, engine::Vector3 position,
                                             engine::Vector3 scale, engine::Quaternion rotation,
                                             engine::Transform* parent) {
    BindPool::Pool& pool = PoolOf(name);
    PooledObject pooled = pool.Get();
    // A spare may have been destroyed with the object it was left under; such spares are dropped.
    while (!pooled.Alive())
        pooled = pool.Get();

    engine::Transform& instance = pooled.object->transform();
    // Assigned rather than inserted: a destroyed instance can leave its record behind, and a new
    // object at the same address must replace it.
    spawnedTransforms[&instance] = Spawned{name, pooled.lifetime, ++spawnCount};
    // The position goes in before the parent change, which keeps it in world space. The scale
    // comes after, being relative to the new parent: a local scale of 1 under a parent scaled by 2
    // shows as 2.
    instance.SetPosition(position);
    instance.SetParent(parent, true);
    if (parent == nullptr)
        pooled.object->world().DontDestroyOnLoad(*pooled.object);
    instance.SetLocalScale(scale);
    instance.SetRotation(rotation);
    return instance;
}

engine::Transform& SpawnPoolInstaller::Spawn(const std::string& name, engine::Transform* parent) {
    return Spawn(name, {}, engine::Vector3::One(), engine::Quaternion::Identity(), parent);
}

engine::Transform& SpawnPoolInstaller::Spawn(const std::string& name) {
    return Spawn(name, nullptr);
}

engine::Transform& SpawnPoolInstaller::Despawn(engine::Transform& instance) {
    auto found = spawnedTransforms.find(&instance);
    // A record alone is not enough, because an expired one belonged to a destroyed object whose
    // address this instance may have taken over.
    if (found == spawnedTransforms.end() || found->second.lifetime.expired())
        throw engine::Error("SpawnPoolInstaller: \"" + instance.gameObject().Name() +
                            "\" is not handed out by a pool; give back only spawned instances, once each");
    // A copy, so that the name and lifetime stay valid if code run by the release changes the map.
    const Spawned spawned = found->second;
    nameDictonary.at(spawned.name)->pool->Release(PooledObject{&instance.gameObject(), spawned.lifetime});
    // Erased after the release, so an exception from the pool leaves the record in place, and by
    // key, since the iterator may no longer be valid.
    spawnedTransforms.erase(&instance);
    return instance;
}

void SpawnPoolInstaller::DespawnAll() {
    // Despawn erases from the map, so the instances are collected first and given back in a second
    // pass. Records of destroyed instances are dropped on the way.
    std::vector<std::pair<std::uint64_t, engine::Transform*>> handedOut;
    for (auto it = spawnedTransforms.begin(); it != spawnedTransforms.end();) {
        if (it->second.lifetime.expired()) {
            it = spawnedTransforms.erase(it);
            continue;
        }
        handedOut.emplace_back(it->second.order, it->first);
        ++it;
    }
    // Order numbers are unique, so they alone decide the sort: 1, 2, 3 ascending, which the
    // reverse walk gives back as 3, 2, 1.
    std::sort(handedOut.begin(), handedOut.end());
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it) {
        // Giving back one instance can run code that returns or respawns another. A matching order
        // number shows that this is still the same hand-out.
        auto still = spawnedTransforms.find(it->second);
        if (still != spawnedTransforms.end() && still->second.order == it->first)
            Despawn(*it->second);
    }
}

} // namespace game
