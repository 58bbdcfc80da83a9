#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace Gallery {

/// One page of the gallery: a title shown in the page list and a factory for its widget.
struct Page
{
    QString name;
    std::function<QWidget *(QWidget *parent)> create;
};

/// The registered pages, in the order of their names.
std::vector<Page> pages();

/// Adds a page; used through GALLERY_PAGE at namespace scope of a page_*.cpp.
bool registerPage(const QString &name, std::function<QWidget *(QWidget *parent)> create);

} // namespace Gallery

#define GALLERY_PAGE_CONCAT2(a, b) a##b
#define GALLERY_PAGE_CONCAT(a, b) GALLERY_PAGE_CONCAT2(a, b)
#define GALLERY_PAGE(name, factory)                                                                \
    static const bool GALLERY_PAGE_CONCAT(galleryPageRegistered, __LINE__) =                       \
        Gallery::registerPage(QStringLiteral(name), factory)
