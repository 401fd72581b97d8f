/*
 * Creates, finds and hands over the objects a scene owns. Create puts a new object in the scene's
 * owning list and then links it either to a parent or to the scene's roots, the list that Find and
 * GetRootGameObjects walk. Removal is split: the runtime marks objects deleted, and EraseDeleted
 * later frees them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::core {

Scene::Scene(Runtime& runtime, std::string name, std::string path, int buildIndex)
    : _runtime(runtime), _name(std::move(name)), _path(std::move(path)), _buildIndex(buildIndex) {}

// Defined here because the header only forward-declares GameObject, and unique_ptr needs the full
// type to delete it.
Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, true);
}

GameObject& Scene::CreateGameObjectDeferred(std::string name, Transform* parent) {
    return Create(std::move(name), parent, false);
}

GameObject& Scene::Create(std::string name, Transform* parent, bool startLifecycle) {
    // The parent's scene wins over this one, so a new child is owned by the same scene as its
    // parent.
    Scene& owner = parent ? parent->GetGameObject().GetScene() : *this;
    auto object = std::make_unique<GameObject>(GameObject::ConstructionKey{}, _runtime, owner,
                                               std::move(name), startLifecycle);
    GameObject& result = *object;
    owner._objects.push_back(std::move(object));
    Transform& transform = result.GetTransform();
    if (parent != nullptr) {
        transform._parent = parent;
        parent->_children.push_back(&transform);
        result._activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    } else {
        owner._roots.push_back(&transform);
    }
    return result;
}

void Scene::StartLifecycle(GameObject& root) {
    root.StartLifecycle();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (Transform* root : _roots) {
        roots.push_back(&root->GetGameObject());
    }
    return roots;
}

// For "Depot/Garage/Lift", a root named Depot is asked for "Garage/Lift". Root names may repeat,
// so a root without a match passes the search on to the next.
GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* root : _roots) {
        if (root->GetGameObject().GetName() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &root->GetGameObject();
        }
        if (Transform* found = root->Find(path.substr(slash + 1))) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

// The other scene must not be this one: push_back could then invalidate the iterator before the
// erase. The root lists are left as they are.
void Scene::Adopt(Scene& from, GameObject& object) {
    auto it = std::find_if(from._objects.begin(), from._objects.end(),
                           [&](const auto& owned) { return owned.get() == &object; });
    if (it == from._objects.end()) {
        return;
    }
    _objects.push_back(std::move(*it));
    from._objects.erase(it);
    object._scene = this;
}

void Scene::EraseDeleted() {
    std::erase_if(_objects,
                  [](const std::unique_ptr<GameObject>& object) { return object->_deleted; });
}

}  // namespace engine::core
