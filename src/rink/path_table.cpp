/*
 * Looks up the row of a drawn path name and the row of a family, and checks at compile time that
 * both tables follow their enums' order, which is what lets `findPath` index by subtraction.
 */
#include "rink/path_table.h"

namespace rondor::paths {

const PathRow* findPath(PathName name) {
    if (!isDrawnPath(name)) return nullptr;
    // Rows start at the first drawn name, so the name's value minus `firstDrawnPath` is its row.
    const std::size_t row = static_cast<std::size_t>(name) - firstDrawnPath;
    return row < pathRows.size() ? &pathRows[row] : nullptr;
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

constexpr bool rowsFollowThePathNames() {
    // The rows must cover exactly the names from `firstDrawnPath` to the last word.
    if (pathRows.size() + firstDrawnPath != TokenWords<PathName>::words.size()) return false;
    for (std::size_t i = 0; i < pathRows.size(); ++i)
        if (static_cast<std::size_t>(pathRows[i].name) != i + firstDrawnPath) return false;
    return true;
}
static_assert(rowsFollowThePathNames(), "every drawn path name has its row, in the names' order");
} // namespace

} // namespace rondor::paths
