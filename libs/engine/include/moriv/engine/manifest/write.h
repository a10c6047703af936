#pragma once
// Writers of the records kept in the data folder: component.json, and the pieces of an
// installed engine's record (its requirements and backend), into an indented JSON writer.
//
// Pure functions; safe on any thread.
#include "moriv/engine/manifest/records.h"
#include "moriv/json/records.h"

namespace moriv::engine::manifest {

// id, name, url, sha256, size, license, files: every key, in that order.
void serialize_component(const Component& c, moriv::json::Writer& w);
// name, url.
void serialize_license(const License& l, moriv::json::Writer& w);
// path, install_as, sha256.
void serialize_component_file(const ComponentFile& f, moriv::json::Writer& w);
// An object: "kind" first, then the kind's fields in declared order. Unknown writes only
// the kind "unknown".
void serialize_requirement(const Requirement& r, moriv::json::Writer& w);
// The member "backend" with the case's name.
void serialize_backend(BuildBackend b, moriv::json::Writer& w);

}  // namespace moriv::engine::manifest
