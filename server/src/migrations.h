#pragma once

#include "db.h"

namespace shop {

// Brings the schema to the newest version; each step runs once, in order, in its own transaction.
// Returns the version the database had before.
int migrate(Connection &db);
// Drops every table, for --reset.
void drop_all(Connection &db);
[[nodiscard]] int schema_version();

} // namespace shop
