/*
 * Collects page factories during static initialisation and hands out copies sorted by name, in
 * which equal names keep their registration order.
 */
#include "gallerypage.h"

#include <algorithm>

namespace Gallery {

namespace {
std::vector<Page> &registry()
{
    // Built on first use, so registering works whichever source file is initialised first.
    static std::vector<Page> pages;
    return pages;
}
} // namespace

std::vector<Page> pages()
{
    std::vector<Page> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Page &a, const Page &b) { return a.name < b.name; });
    return sorted;
}

bool registerPage(const QString &name, std::function<QWidget *(QWidget *parent)> create)
{
    registry().push_back({name, std::move(create)});
    return true;
}

} // namespace Gallery
