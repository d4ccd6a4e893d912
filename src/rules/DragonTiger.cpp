/*
 * Folds a run of results into the columns of a bounded road.
 */
#include "rules/DragonTiger.h"

namespace rules::dragontiger {

std::vector<std::vector<int>> road(std::span<const int> winners) {
    std::vector<std::vector<int>> columns;
    for (int side : winners) {
        // With five rows, six equal winners fill one column and put the sixth in a second.
        if (columns.empty() || columns.back().back() != side || columns.back().size() == roadRows) {
            if (columns.size() == roadColumns)
                break;
            columns.emplace_back();
        }
        columns.back().push_back(side);
    }
    return columns;
}

} // namespace rules::dragontiger
