#include "app/forms/sylibfrmcompanyopen_logic.h"

#include <QDir>
#include <QFileInfo>

#include "company/sylibclscompany.h"

namespace company_open {

namespace {
// File names are matched without regard to letter case, as the company files are.
bool hasDetails(const QDir& dir) {
  return !dir.entryList({QStringLiteral("Details.stf")}, QDir::Files | QDir::Hidden).isEmpty();
}
}  // namespace

QStringList CompanyFolders(const QString& folder) {
  QStringList names;
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists() || !hasDetails(dir)) return names;
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
    if (hasDetails(QDir(dir.filePath(sub)))) names << sub;
  return names;
}

QString AddCompany(const QString& companyFolder, const QString& listFolder, QString* error) {
  // A folder without its company file is no company: reading it would make a new one.
  if (!QFileInfo(companyFolder).isDir() || !hasDetails(QDir(companyFolder))) return {};
  SyLibClsCompany co;
  if (!co.GetFirma(companyFolder, QString())) return {};
  co.ReadRecentFile(listFolder);
  co.AddRecentFile();
  if (!co.WriteRecentFile(listFolder, error)) return {};
  return co.CompanyNaz;
}

}  // namespace company_open
