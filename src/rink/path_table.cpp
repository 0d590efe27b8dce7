#include "rink/path_table.h"

namespace rondor::paths {

const PathRow* findPath(std::string_view name) {
    for (const PathRow& row : pathRows)
        if (row.name == name) return &row;
    return nullptr;
}

const FamilyRow& familyOf(Family f) {
    for (const FamilyRow& row : families)
        if (row.family == f) return row;
    return families[0]; // every family has its row (checked at compile time below)
}

namespace {
constexpr bool everyFamilyHasItsRow() {
    for (std::size_t i = 0; i < families.size(); ++i)
        if (static_cast<std::size_t>(families[i].family) != i) return false;
    return true;
}
static_assert(everyFamilyHasItsRow(), "the family rows follow the families' order");

constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < pathRows.size(); ++i)
        for (std::size_t j = i + 1; j < pathRows.size(); ++j)
            if (pathRows[i].name == pathRows[j].name) return false;
    return true;
}
static_assert(namesAreUnique(), "a path name has one row");
} // namespace

} // namespace rondor::paths
