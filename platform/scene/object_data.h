#pragma once

#include "platform/data/archive.h"
#include "platform/data/save_file.h"
#include "platform/scene/object.h"

// Objects as JSON: scenes, templates, clones and saved objects all use the form in data/README.md.
// What is built here is not yet in the scene, so none of its lifecycle has run.
namespace platform {

// A faulty object is reported and left out, and the rest loads. Null when nothing is left.
std::unique_ptr<Object> buildFromResource(const std::string& path);

std::unique_ptr<Object> copyObject(Object& original);

void writeObjects(Archive archive, const std::vector<Object*>& objects);
// All or nothing: throws DataError.
std::vector<std::unique_ptr<Object>> readObjects(Archive archive);

// Scene objects with their children and their components' fields, under one key of a save file.
void saveObjects(SaveFile& file, const std::string& key, const std::vector<Object*>& objects);
// Adopts them into `parent` only when all of them load.
bool loadObjects(SaveFile& file, const std::string& key, Object& parent);

}  // namespace platform
