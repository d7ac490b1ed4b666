/*
 * Turns objects into JSON and back, for resources, clones and saved lists. describe() writes an
 * object, its registered components and its children. Builder reads in two passes: build() expands
 * templates and makes the tree with bare components, then fillComponents() reads their fields. The
 * same field functions serve both directions, and the archive context decides which one applies. A
 * fault either costs only the object it is in or ends the whole build with a DataError.
 */
#include "platform/scene/object_data.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/scene/behaviour_types.h"

namespace platform {
namespace {

void ownFields(Fields& f, Object& object) {
    Rect& rect = object.rect;
    bool active = object.activeSelf();
    f("name", object.name);
    f("tag", object.tag);
    f("active", active);
    f("position", object.position);
    f("rotation", object.rotation);
    f("scale", object.scale);
    if (f.reading()) {
        // Shorthands for the two layouts that nearly every control has.
        bool stretch = false;
        Vec2 anchor = rect.anchorMin;
        f("anchor", anchor);
        f("stretch", stretch);
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        // Assigns the whole Rect, so stretch wins over anchor and puts the pivot back in the
        // middle.
        if (stretch) rect.stretch();
    }
    // Explicit values come after the shorthands and so override them: anchor (0, 1) puts both
    // anchors and the pivot at the top left, and a pivot given as well then replaces just the
    // pivot.
    f("anchorMin", rect.anchorMin);
    f("anchorMax", rect.anchorMax);
    f("pivot", rect.pivot);
    f("at", rect.position);
    f("size", rect.size);
    // Goes through the setter so that activity is worked out again. When writing, the value is the
    // object's own and nothing happens.
    object.setActive(active);
}

void componentFields(Json& node, Behaviour& component, ArchiveContext context) {
    // The context is this call's own copy, so self does not leak into the next component.
    context.self = &component.object();
    Fields f({node, context});
    bool enabled = component.enabled();
    f("enabled", enabled);
    component.setEnabled(enabled);
    component.fields(f);
    f.finish();
}

Json describe(Object& object, ArchiveContext& context) {
    Json node, components = Json::object(), children = Json::array();
    Fields f({node, context});
    ownFields(f, object);
    for (const auto& component : object.components()) {
        std::string key = behaviourName(typeid(*component));
        // Without a registered name makeBehaviour() could not create it again, so it is left out.
        if (key.empty()) continue;
        // Keys must differ within one object. For types A, B, A the third finds "A" taken with two
        // entries present and becomes "A#2"; addComponents() cuts the key at '#' again. The count
        // only grows, so suffixes do not clash.
        if (components.contains(key)) key += "#" + std::to_string(components.size());
        componentFields(components[key], *component, context);
    }
    for (Object* child : object.children()) children.push_back(describe(*child, context));
    node["components"] = std::move(components);
    node["children"] = std::move(children);
    return node;
}

// Lays `changes` over `base`: children are matched by name, everything else key by key.
void overlay(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (key != "children" || !value.is_array() || !base[key].is_array()) {
            // merge_patch() merges objects key by key, replaces arrays and plain values whole, and
            // lets a null inside an object remove that key.
            base[key].merge_patch(value);
            continue;
        }
        Json& children = base[key];
        for (const Json& change : value) {
            const auto same = std::find_if(children.begin(), children.end(), [&](const Json& child) {
                return child.contains("name") && change.contains("name") && child["name"] == change["name"];
            });
            // With A and B in the base, changes for B and C leave A alone, alter B and append C. A
            // change without a name is appended too.
            same == children.end() ? children.push_back(change) : overlay(*same, change);
        }
    }
}

// Builds in two passes, because a field may refer to an object further down.
class Builder {
public:
    explicit Builder(ArchiveContext context) : context_(context) {}

    // Takes the node by value because it is used up: templates are expanded in it and component
    // nodes are moved out of it. `within` is a copy as well, so each branch counts only the
    // templates above it, not those of its siblings. `file` follows the last template applied, so
    // that reports name it.
    std::unique_ptr<Object> build(Json node, std::string file, const std::string& parentPath = "",
                                  std::vector<std::string> within = {}) {
        auto object = std::make_unique<Object>("");
        // Read before anything that can fail, so that a report can name the object.
        if (node.contains("name") && node["name"].is_string()) object->name = node["name"];
        const std::string path = parentPath.empty() ? object->name : parentPath + "/" + object->name;
        try {
            while (node.contains("template")) file = applyTemplate(node, within);
            Fields f({node, context_});
            ownFields(f, *object);
            const auto components = f.member("components"), children = f.member("children");
            f.finish();
            if (components) addComponents(*object, components->node(), file);
            for (size_t i = 0, size = children ? children->list(0) : 0; i < size; ++i) {
                auto child = build(std::move(children->item(i).node()), file, path, within);
                // Null means the child's own build() has reported the fault; its siblings still
                // load.
                if (child) object->adopt(std::move(child));
            }
            return object;
        } catch (const DataError& error) {
            report(file, path, error.what());
            return nullptr;
        }
    }

    // Runs once the whole tree exists. The caller's pointer is passed by reference because a fault
    // in the top object's own components empties it.
    void fillComponents(std::unique_ptr<Object>& top) {
        std::vector<Ref<Object>> faulty;
        for (auto& [component, type, node, file] : unfilled_) {
            try {
                // Empty when the object was dropped after this component was queued, for instance
                // because a later one had an unknown type.
                if (component) componentFields(node, *component, context_);
            } catch (const DataError& error) {
                report(file, component->object().path(), type + ": " + error.what());
                // Removal waits until the loop is done, so the object's other components are still
                // read and their faults reported too.
                faulty.push_back(&component->object());
            }
        }
        for (const Ref<Object>& object : faulty) {
            // The Ref is empty if the object went with a faulty ancestor or was listed twice.
            if (object) object->parent() ? object->detach().reset() : top.reset();
        }
    }

private:
    struct Unfilled {
        Ref<Behaviour> component;
        std::string type;
        Json node;
        std::string file;
    };

    std::string applyTemplate(Json& node, std::vector<std::string>& within) {
        std::string path;
        Fields({node, context_})("template", path);
        // Twice is fine: a panel may be given a second panel as a child.
        if (std::ranges::count(within, path) == 2)
            throw DataError("the template " + path + " includes itself");
        // A template that contains itself passes here twice and is stopped at the third nested
        // use.
        within.push_back(path);
        const Json* base = Resources::get().json(path);
        if (!base || !base->is_object()) throw DataError("no usable template " + path);
        // Must go before the overlay, which would otherwise put the key back and have build()
        // apply the same template again.
        node.erase("template");
        // The template becomes the node and the object's own keys are laid over it. If the
        // template names another one, that key is now in the node and build() goes round again.
        const Json changes = std::exchange(node, *base);
        overlay(node, changes);
        return path;
    }

    void addComponents(Object& object, Json& components, const std::string& file) {
        if (!components.is_object()) throw DataError("components must be listed by type name");
        for (auto& [key, node] : components.items()) {
            auto component = makeBehaviour(key.substr(0, key.find('#')));
            if (!component) throw DataError("unknown component type " + key);
            // The fields wait for fillComponents(); until then the component has its defaults.
            unfilled_.push_back({&object.add(std::move(component)), key, std::move(node), file});
        }
    }

    // Hand-written files are mended piece by piece; a save or a clone must be whole.
    void report(const std::string& file, const std::string& path, const std::string& fault) const {
        // buildFromResource() sets rejectUnknownFields and copyObject() does not, so the flag also
        // chooses between reporting and throwing.
        if (!context_.rejectUnknownFields) throw DataError(path + ": " + fault);
        Log::fault(file + ".json: " + path + ": " + fault);
    }

    ArchiveContext context_;
    std::vector<Unfilled> unfilled_;
};

std::unique_ptr<Object> buildWhole(const Json& node, const ArchiveContext& context, const std::string& file) {
    Builder builder(context);
    auto object = builder.build(node, file);
    builder.fillComponents(object);
    return object;
}

// The object that stands in `copy` where `object` stands in `original`.
Object* counterpart(Object& object, Object& original, Object& copy) {
    // Climbs from `object` to `original` and takes the same sibling indices down through `copy`:
    // the second child of the first child is child(0)->child(1). Needs `object` to lie within
    // `original` and both trees to have the same shape.
    return &object == &original ? &copy
                                : counterpart(*object.parent(), original, copy)->child(object.siblingIndex());
}

}  // namespace

std::unique_ptr<Object> buildFromResource(const std::string& path) {
    const Json* node = Resources::get().json(path);
    return node ? buildWhole(*node, {.reading = true, .rejectUnknownFields = true}, path) : nullptr;
}

std::unique_ptr<Object> copyObject(Object& original) {
    CloneLuggage luggage;
    ArchiveContext writing{.luggage = &luggage};
    Builder builder({.reading = true, .luggage = &luggage});
    // This context makes a fault throw, so the copy is neither null nor short of a child, as
    // counterpart() needs.
    auto copy = builder.build(describe(original, writing), "");
    for (Object*& referred : luggage.objects) {
        // Done between the two passes, when the copied objects exist but no component has read its
        // fields. References into the original are turned to the same place in the copy; those
        // that point elsewhere stay as they are.
        if (referred->isWithin(original)) referred = counterpart(*referred, original, *copy);
    }
    builder.fillComponents(copy);
    return copy;
}

void writeObjects(Archive archive, const std::vector<Object*>& objects) {
    archive.list(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        ArchiveContext context = archive.context();
        context.top = objects[i];
        archive.item(i).node() = describe(*objects[i], context);
    }
}

std::vector<std::unique_ptr<Object>> readObjects(Archive archive) {
    // When reading, list() returns the number of stored items.
    std::vector<std::unique_ptr<Object>> objects(archive.list(0));
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i] = buildWhole(archive.item(i).node(), archive.context(), "");
    return objects;
}

void saveObjects(SaveFile& file, const std::string& key, const std::vector<Object*>& objects) {
    file.write(key, [&](Archive archive) { writeObjects(archive, objects); });
}

bool loadObjects(SaveFile& file, const std::string& key, Object& parent) {
    std::vector<std::unique_ptr<Object>> objects;
    if (!file.read(key, [&](Archive archive) { objects = readObjects(archive); })) return false;
    // Adopted only after the whole key has been read, so a fault in the third object does not
    // leave the first two in the parent.
    for (auto& object : objects) parent.adopt(std::move(object));
    return true;
}

}  // namespace platform
