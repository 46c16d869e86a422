#pragma once
#include <QIcon>
#include <QString>

class QObject;

// The picture lists of the main window ("ilst_mdi", "ilst_col", "ilst_vsp", "ilst_vlmp"):
// child objects of that name whose pictures are properties named by their keys, so any
// form reaches one without knowing this type:
//   mainWindow->findChild<QObject*>("ilst_col")->property("COLUP").value<QIcon>()
namespace shell_pictures {

// Every toolbar picture has this one size; a disabled one is drawn grey.
inline constexpr int kToolbarIconSize = 32;

void CreateLists(QObject* mainWindow);
// A picture of a list by key; a null icon when the list or the key is missing.
QIcon Picture(const QObject* mainWindow, const char* list, const QString& key);

}  // namespace shell_pictures
