#include "app/forms/sy_opt_logic.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <limits>
#include <variant>

#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "core/workstationoptions.h"
#include "ui/mainwindowhost.h"

namespace sy_opt_logic {

namespace {

using W = WorkstationOptions;
using Field = std::variant<QString W::*, qint16 W::*, qint32 W::*>;

struct Option {
  const char* key;
  Field field;
};

#define OPTION(name) \
  Option {           \
#name, &W::name  \
  }
// The options of the dialog, in the order of its save.
const Option kOptions[] = {
    OPTION(CurDir),
    OPTION(Style),
    OPTION(Style_Init),
    OPTION(ColorSheme),
    OPTION(Vlmp),
    OPTION(Tbar),
    OPTION(Lbar),
    OPTION(Table_Exist),
    OPTION(Table_Structure),
    OPTION(FilterText),
    OPTION(ShowStyle),
    OPTION(Unos_Backcolor),
    OPTION(Unos_Datum),
    OPTION(Unos_AutoComplete),
    OPTION(Unos_ViewBrSif),
    OPTION(TDBGRID_ROWHEIGHT),
    OPTION(TDBGRID_WRAPTEXT),
    OPTION(Shutdown_Cmd),
    OPTION(Email_User_Name),
    OPTION(Email_User_Email),
    OPTION(Email_User_Signature),
    OPTION(Email_Server_Smtp),
    OPTION(Email_Server_Port),
    OPTION(Email_Server_Username),
    OPTION(Email_Server_Password),
    OPTION(Email_Server_Aut),
    OPTION(Email_Server_Ssl),
    OPTION(GoogleGmailApi_Ind),
    OPTION(Naps2_Profil),
    OPTION(Naps2_Driver),
    OPTION(Preglednici_ViewXml),
    OPTION(Preglednici_ViewPdf),
    OPTION(Ispis_ExportPdf),
    OPTION(Ispis_CreateXls),
    OPTION(Ispis_XlsVerzija),
    OPTION(Ispis_Printer),
    OPTION(Ispis_MarginLeft),
    OPTION(Ispis_MarginRight),
    OPTION(Ispis_MarginTop),
    OPTION(Ispis_MarginBottom),
    OPTION(Ispis_PenWidth),
    OPTION(Ispis_BorderPage),
    OPTION(Ispis_BorderHeader),
    OPTION(Ispis_BorderDetails),
    OPTION(Ispis_Font),
    OPTION(Ispis_Codepage),
    OPTION(Ispis_Spacing),
    OPTION(Ispis_ZoomMode),
    OPTION(Ispis_Zoom),
    OPTION(Ispis_DatumListe),
    OPTION(Ispis_Copyright),
    OPTION(Ispis_BarcodeX),
    OPTION(Ispis_Abeceda),
};
#undef OPTION

template <typename T>
bool fits(const QVariant& v, T* out) {
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  if (!ok || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
  *out = T(n);
  return true;
}

void set(Values& v, const char* key, const QVariant& value) {
  v.insert(QString::fromLatin1(key), value);
}

}  // namespace

Values FromOptions(const WorkstationOptions& o) {
  Values v;
  for (const Option& opt : kOptions)
    std::visit([&](auto m) { set(v, opt.key, QVariant::fromValue(o.*m)); }, opt.field);
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->typeId() != QMetaType::QString) *it = it->toInt();
  return v;
}

void ToOptions(const Values& v, WorkstationOptions& o) {
  for (const Option& opt : kOptions) {
    const auto it = v.constFind(QString::fromLatin1(opt.key));
    if (it == v.constEnd()) continue;
    std::visit(
        [&](auto m) {
          using T = std::remove_cvref_t<decltype(o.*m)>;
          if constexpr (std::is_same_v<T, QString>) {
            o.*m = it->toString();
          } else {
            T n{};
            if (fits(*it, &n)) o.*m = n;
          }
        },
        opt.field);
  }
}

void ApplyReset(Reset frame, Values& v) {
  switch (frame) {
    case Reset::Margins:
      // Right 280 and top 1200, not the defaults of a missing file.
      set(v, "Ispis_MarginLeft", 580);
      set(v, "Ispis_MarginRight", 280);
      set(v, "Ispis_MarginTop", 1200);
      set(v, "Ispis_MarginBottom", 900);
      break;
    case Reset::Borders:
      set(v, "Ispis_PenWidth", 0);
      set(v, "Ispis_BorderPage", 0);
      set(v, "Ispis_BorderHeader", 8);
      set(v, "Ispis_BorderDetails", 0);
      break;
    case Reset::Printer:
      set(v, "Ispis_Printer", QString());
      break;
    case Reset::Other:
      set(v, "Ispis_Font", QStringLiteral("Arial"));
      set(v, "Ispis_Codepage", 1);
      set(v, "Ispis_Spacing", 100);
      set(v, "Ispis_ZoomMode", 0);
      set(v, "Ispis_Zoom", 100);
      break;
    case Reset::Print:
      for (const char* k : {"Ispis_Copyright", "Ispis_DatumListe", "Ispis_BarcodeX",
                            "Ispis_Abeceda", "Ispis_CreateXls"})
        set(v, k, 0);
      set(v, "Ispis_XlsVerzija", 12);
      break;
    case Reset::Grid:
      set(v, "Unos_ViewBrSif", 1);
      set(v, "TDBGRID_ROWHEIGHT", 360);
      set(v, "TDBGRID_WRAPTEXT", 0);
      break;
    case Reset::Naps2:
      set(v, "Naps2_Profil", QString());
      set(v, "Naps2_Driver", QString());
      break;
    case Reset::Input: {
      const WorkstationOptions defaults;
      set(v, "Unos_Datum", defaults.Unos_Datum);
      set(v, "Unos_AutoComplete", defaults.Unos_AutoComplete);
      set(v, "Unos_Backcolor", defaults.Unos_Backcolor);
      break;
    }
    case Reset::Exit:
      set(v, "Shutdown_Cmd", QString());
      break;
  }
}

Naps2Profiles ReadNaps2Profiles(const QString& file, const QString& current) {
  Naps2Profiles p;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return p;
  QXmlStreamReader xml(&f);
  // Only the document's own elements: no DTD, no entities, nothing fetched.
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("ArrayOfScanProfile")) return p;
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("ScanProfile")) {
      xml.skipCurrentElement();
      continue;
    }
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("DisplayName")) {
        const QString name = xml.readElementText();
        if (name == current) p.selected = int(p.names.size());
        p.names << name;
      } else if (xml.name() == QLatin1String("DriverName")) {
        p.drivers << xml.readElementText();
      } else {
        xml.skipCurrentElement();
      }
    }
  }
  if (xml.hasError()) return {};
  return p;
}

QString Naps2Console() {
  return QStandardPaths::findExecutable(QStringLiteral("naps2"));
}

QString Naps2ProfilesFile() {
  return QDir::homePath() + QStringLiteral("/.config/Naps2/profiles.xml");
}

bool Save(const Values& v) {
  AppContext& a = app();
  ToOptions(v, a.options);
  if (a.options.CurDir.isEmpty()) a.options.CurDir = a.dataDir;
  sy_util::ToolbarMdiVisible(a.options.Tbar == 1 ? 1 : 0);
  if (sy_util::ZapisiOpcije(a.options)) return true;
  const QString text =
      QStringLiteral("Korisničke postavke nisu zapisane u datoteku ") + sy_util::OptionsFile();
  a.err.Log(0, text, QStringLiteral("sy_opt"), QStringLiteral("cmdURedu_Click"),
            QStringLiteral("sy_opt"), false);
  a.msg.MsgBox(text + QStringLiteral(".\nProvjerite smije li se pisati u tu mapu."),
               SyLibClsMsg::Exclamation, a.appTitle);
  return false;
}

}  // namespace sy_opt_logic
