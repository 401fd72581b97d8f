#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

class GameObject;
class Runtime;
class Transform;

// A loaded scene: it owns its game objects and keeps the order of its root objects.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, std::string path, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    // The scene file it was read from; empty for scenes made in code.
    const std::string& GetPath() const { return _path; }
    // Position in the build list, or -1 for a scene opened from a file outside it.
    int GetBuildIndex() const { return _buildIndex; }
    Runtime& GetRuntime() const { return _runtime; }

    // Creates an object; with a parent it becomes its last child (in the parent's scene).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Creates an object whose lifecycle hooks wait until StartLifecycle is called on its root;
    // readers use it so that every field is set before the first Awake.
    GameObject& CreateGameObjectDeferred(std::string name, Transform* parent = nullptr);
    // Runs the held lifecycle of a root made with CreateGameObjectDeferred and its hierarchy.
    void StartLifecycle(GameObject& root);

    const std::vector<Transform*>& Roots() const { return _roots; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t ObjectCount() const { return _objects.size(); }
    // Finds an object by its path from a root ("Depot/Garage/Lift"), or a root by name.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;

    GameObject& Create(std::string name, Transform* parent, bool startLifecycle);
    // Moves ownership of an object (not its children) from another scene into this one.
    void Adopt(Scene& from, GameObject& object);
    // Deletes every object marked deleted.
    void EraseDeleted();

    Runtime& _runtime;
    std::string _name;
    std::string _path;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
};

}  // namespace engine::core
