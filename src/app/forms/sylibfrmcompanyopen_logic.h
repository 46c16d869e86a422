#pragma once
#include <QString>
#include <QStringList>

// Adding an existing company folder to the known-company list, without the window.
namespace company_open {

// The company folders under a folder that holds a "Details.stf" of its own (the creation
// log of a folder of companies): the names of its direct subfolders that hold one, in the
// file system's order. Nothing for any other folder.
QStringList CompanyFolders(const QString& folder);

// Reads the company of a folder and appends it to the list of listFolder's "Recents.dat".
// The company's name from its "Details.stf"; an empty text when the folder or its file is
// missing or cannot be read (nothing is then added), or when the list could not be written
// (the reason then in error).
QString AddCompany(const QString& companyFolder, const QString& listFolder,
                   QString* error = nullptr);

}  // namespace company_open
