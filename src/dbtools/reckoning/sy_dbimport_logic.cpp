#include "dbtools/reckoning/sy_dbimport_logic.h"
#include <QFileInfo>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace {
const QString kModule = QStringLiteral("sy_dbimport");
}  // namespace

sy_dbimport_logic::sy_dbimport_logic(DbConnection& conn, const QString& p_tablename,
                                     const QString& p_key, bool p_uniquekey)
    : conn_(conn),
      table_(p_tablename),
      keys_(sy_util::SplitText(p_key, QStringLiteral(","))),
      unique_(p_uniquekey),
      import_(conn) {}

bool sy_dbimport_logic::Prepare() {
  if (!import_.prepare(table_)) {
    error_ = import_.error();
    return false;
  }
  return true;
}

QStringList sy_dbimport_logic::TableColumns() const {
  QStringList l;
  for (const DbColumn& c : import_.columns()) l << c.name;
  return l;
}

bool sy_dbimport_logic::LoadPreview() {
  FileFields.clear();
  PreviewRows.clear();
  Mapping.clear();
  auto src = exchange::OpenSource(FileName, {codePage});
  if (!src->open()) {
    error_ = src->error();
    exchange::LogDetail(*src, kModule);
    return false;
  }
  FileFields = src->fields();
  Mapping = import_.mapByName(FileFields);
  QVector<QVariant> row;
  while (PreviewRows.size() < kPreviewRows && src->next(row)) PreviewRows << row;
  error_ = src->error();
  exchange::LogDetail(*src, kModule);
  return error_.isEmpty();
}

bool sy_dbimport_logic::ConfirmStart() {
  if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) {
    app().msg.MsgBox(QStringLiteral("Datoteka nije pronadjena?"), SyLibClsMsg::Information,
                     app().appTitle);
    return false;
  }
  return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite importirati podatke?"),
                          SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

QString sy_dbimport_logic::Run(const std::function<void(int)>& progress) {
  auto src = exchange::OpenSource(FileName, {codePage});
  exchange::ImportOptions o;
  o.keyFields = keys_;
  o.skipExisting = unique_;
  o.replaceAll = DeleteFirst;
  if (Mapping.size() == FileFields.size() && !FileFields.isEmpty()) o.mapping = Mapping;
  result_ = import_.run(*src, o, progress);
  exchange::LogDetail(*src, kModule);
  if (result_.noKeyField)
    return QStringLiteral("Greška - ulazna datoteka ne može se iportirati u tabelu");
  if (!result_.ok) {
    QString text = QStringLiteral("Uvoz nije izvršen, tabela je ostala nepromijenjena.");
    for (const QString& e : result_.errors) text += QStringLiteral("\r\n") + e;
    return text;
  }
  return QStringLiteral("Importirano slogova: ") +
         sy_format::Format(result_.added, QStringLiteral("#####0"));
}
