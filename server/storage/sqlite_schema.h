#pragma once

namespace brisknot::server::sqlite {
class Connection;

// Creates the tables and indexes that are missing; existing data stays.
void CreateSchema(Connection& connection);

}  // namespace brisknot::server::sqlite
