#pragma once
#include <QIcon>
#include <QString>
#include <QStyle>
#include <span>

class QObject;

// The picture lists of the main window ("ilst_mdi", "ilst_col", "ilst_vsp", "ilst_vlmp"):
// child objects of that name whose pictures are properties named by their keys, so any
// form reaches one without knowing this type:
//   mainWindow->findChild<QObject*>("ilst_col")->property("COLUP").value<QIcon>()
namespace shell_pictures {

// Every toolbar picture has this one size; a disabled one is drawn grey.
inline constexpr int kToolbarIconSize = 32;

// The style's standard pictures of the lists. The build draws each of them at its list's
// size into the program (src/iconbake), so showing them decodes nothing.
struct StandardPicture {
  const char* key;
  QStyle::StandardPixmap pixmap;
};
struct List {
  const char* name;
  int size;
  std::span<const StandardPicture> pictures;
};

inline constexpr StandardPicture kMdi[] = {
    {"Tb32Firma", QStyle::SP_DirHomeIcon},
    {"Tb32Odvage", QStyle::SP_DriveHDIcon},
    {"Tb32Obracuni", QStyle::SP_FileDialogDetailedView},
    {"Tb32Backup", QStyle::SP_DialogSaveButton},
    {"Tb32Restore", QStyle::SP_DialogOpenButton},
    {"Tb32Kalkulator", QStyle::SP_ComputerIcon},
    {"Tb32Pomoc", QStyle::SP_DialogHelpButton},
    {"Tb32Izlaz", QStyle::SP_DialogCloseButton},
};
// Besides these, "ilst_col" has the lamps ALERT_GREEN, ALERT_YELLOW and ALERT_RED.
inline constexpr StandardPicture kCol[] = {
    {"COLUP", QStyle::SP_ArrowUp},
    {"COLDOWN", QStyle::SP_ArrowDown},
};
inline constexpr StandardPicture kVsp[] = {
    {"tbclose", QStyle::SP_DialogCloseButton},
    {"tbpdf", QStyle::SP_FileIcon},
    {"tboptions", QStyle::SP_FileDialogListView},
    {"tbprint", QStyle::SP_DialogSaveButton},
    {"tbsetup", QStyle::SP_ComputerIcon},
    {"tbhelp", QStyle::SP_DialogHelpButton},
    {"tbdesign", QStyle::SP_FileDialogContentsView},
    {"tbxls", QStyle::SP_FileDialogDetailedView},
};
// Besides these, "ilst_vlmp" has the empty picture BIANCO.
inline constexpr StandardPicture kVlmp[] = {
    {"OPEN", QStyle::SP_DialogOpenButton},
    {"NEW", QStyle::SP_FileIcon},
    {"YEAR", QStyle::SP_FileDialogInfoView},
    {"DATABASE", QStyle::SP_DriveHDIcon},
    {"EXIT", QStyle::SP_DialogCloseButton},
    {"DUVAR", QStyle::SP_DirIcon},
    {"REPORT", QStyle::SP_FileDialogDetailedView},
    {"PREVIEW", QStyle::SP_FileDialogContentsView},
    {"PROCES", QStyle::SP_BrowserReload},
    {"OPTIONS", QStyle::SP_FileDialogListView},
    {"WVERTICAL", QStyle::SP_ToolBarVerticalExtensionButton},
    {"WHORIZONTAL", QStyle::SP_ToolBarHorizontalExtensionButton},
    {"WCASCADE", QStyle::SP_TitleBarNormalButton},
    {"WCLOSE", QStyle::SP_TitleBarCloseButton},
    {"HELP", QStyle::SP_DialogHelpButton},
    {"EMAIL", QStyle::SP_MessageBoxInformation},
    {"SBARFIRMA", QStyle::SP_DirHomeIcon},
    {"SBARGODINA", QStyle::SP_FileDialogInfoView},
    {"SBARKALENDAR", QStyle::SP_FileDialogDetailedView},
    {"SBARLOGIN", QStyle::SP_DialogYesButton},
    {"RTF", QStyle::SP_FileIcon},
    {"PDF", QStyle::SP_FileIcon},
};
inline constexpr List kLists[] = {
    {"ilst_mdi", kToolbarIconSize, kMdi},
    {"ilst_col", 16, kCol},
    {"ilst_vsp", kToolbarIconSize, kVsp},
    {"ilst_vlmp", 16, kVlmp},
};

void CreateLists(QObject* mainWindow);
// A picture of a list by key; a null icon when the list or the key is missing.
QIcon Picture(const QObject* mainWindow, const char* list, const QString& key);

}  // namespace shell_pictures
