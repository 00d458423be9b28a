#pragma once

namespace brisknot::server::pg {

class Connection;

// Creates the tables, or brings an older database up to date. Several
// instances starting at once take turns.
void MigrateSchema(Connection& connection);

}  // namespace brisknot::server::pg
