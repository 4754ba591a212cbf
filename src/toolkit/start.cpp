// What the toolkit does once at the start, made as cheap as Qt's own start allows: the one
// loader of the windows.
#include "toolkit/internal.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUiLoader>

namespace toolkit {

QUiLoader& window_loader() {
    // Made once, and without the library paths: a loader looks for Designer's plugins
    // under them as it is made, and loading those (Qt Quick's among them, with every
    // library they need) took a third of the program's start. The windows use none: only
    // the known kinds of component load (windows.cpp).
    static QUiLoader* const loader = [] {
        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        auto* made = new QUiLoader;
        QCoreApplication::setLibraryPaths(paths);
        return made;
    }();
    return *loader;
}

} // namespace toolkit
