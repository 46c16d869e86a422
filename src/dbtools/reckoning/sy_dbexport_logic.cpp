#include "dbtools/reckoning/sy_dbexport_logic.h"
#include <QDir>
#include <QFileInfo>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"

sy_dbexport_logic::sy_dbexport_logic(const QString& p_filename, Recordset* p_rs,
                                     const QString& programDir, bool xlsEnabled)
    : base_(p_filename), rs_(p_rs), dir_(programDir), xlsEnabled_(xlsEnabled) {
  if (rs_)
    for (int i = 0; i < rs_->FieldCount(); ++i) Available << rs_->FieldName(i);
  SetFormat(Xml);
}

void sy_dbexport_logic::SetFormat(Format f) {
  format_ = f;
  static const char* const ext[] = {"xml", "xlsx", "txt", "json"};
  static const char* const kind[] = {"XML", "XLS", "TXT", "JSON"};
  static const char* const filter[] = {"XML Files (*.xml)|*.xml", "Excel Files (*.xlsx)|*.xlsx",
                                       "Text Files (*.txt)|*.txt", "JSON Files (*.json)|*.json"};
  Path = QDir(dir_).filePath(base_ + QLatin1Char('.') + QLatin1String(ext[f]));
  DialogTitle = QStringLiteral("Exportiraj podatke kao %1 datoteku").arg(QLatin1String(kind[f]));
  DialogFilter = QLatin1String(filter[f]);
}

namespace {
void move(QStringList& from, QStringList& to, QList<int> ticked) {
  std::sort(ticked.begin(), ticked.end());
  QStringList taken;
  for (int i = int(ticked.size()) - 1; i >= 0; --i)
    if (ticked[i] >= 0 && ticked[i] < from.size()) taken.prepend(from.takeAt(ticked[i]));
  to << taken;
}
}  // namespace

void sy_dbexport_logic::MoveRight(const QList<int>& ticked, bool hasCurrent) {
  if (hasCurrent) move(Available, Chosen, ticked);
}

void sy_dbexport_logic::MoveLeft(const QList<int>& ticked, bool hasCurrent) {
  if (hasCurrent) move(Chosen, Available, ticked);
}

bool sy_dbexport_logic::ConfirmStart() {
  if (Chosen.isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Nema izabranih polja za export - izaberite polja za export!"),
                     SyLibClsMsg::Information, app().appTitle);
    return false;
  }
  return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite exportirati podatke?"),
                          SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

QString sy_dbexport_logic::Run(const std::function<void(int)>& progress) {
  static const exchange::ExportFormat formats[] = {
      exchange::ExportFormat::Xml, exchange::ExportFormat::Xlsx, exchange::ExportFormat::Txt,
      exchange::ExportFormat::Json};
  if (!rs_) return QStringLiteral("Greška!");
  const exchange::ExportResult r =
      exchange::ExportRecordset(*rs_, {formats[format_], Path, Chosen, base_}, progress);
  if (!r.ok) {
    app().err.Log(0, r.error, app().appTitle, QStringLiteral("Form_Init"),
                  QStringLiteral("sy_dbexport"), true);
    return {};
  }
  if (!QFileInfo::exists(Path)) return QStringLiteral("Greška!");
  return QStringLiteral("Kreirana je datoteka: ") + Path + QStringLiteral("\r\n") +
         (format_ == Xml ? QStringLiteral("Exportirano slogova: ")
                         : QStringLiteral("Exportirano slogova:")) +
         sy_format::Format(r.rows, QStringLiteral("#####0"));
}
