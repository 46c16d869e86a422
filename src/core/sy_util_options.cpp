#include "core/sy_util_options.h"
#include <cfloat>
#include <limits>
#include <variant>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_secret.h"
#include "core/sy_util_ini.h"

namespace sy_util {

namespace {

using W = WorkstationOptions;
using Field = std::variant<QString W::*, qint16 W::*, qint32 W::*, float W::*>;

struct Key {
  const char* section;
  const char* name;
  Field field;
  bool dialog;  // written by the options dialog
};

#define KEY(section, name, dialog)   \
  Key {                              \
    section, #name, &W::name, dialog \
  }
const Key kKeys[] = {
    KEY("OPTIONS", CurDir, true),
    KEY("OPTIONS", Style, true),
    KEY("OPTIONS", Style_Init, true),
    KEY("OPTIONS", ColorSheme, true),
    KEY("OPTIONS", Vlmp, true),
    KEY("OPTIONS", Tbar, true),
    KEY("OPTIONS", Lbar, true),
    KEY("OPTIONS", Table_Exist, true),
    KEY("OPTIONS", Table_Structure, true),
    KEY("OPTIONS", FilterText, true),
    KEY("OPTIONS", ShowStyle, true),
    KEY("OPTIONS", Shutdown_Cmd, true),
    KEY("OPTIONS", Unos_Backcolor, true),
    KEY("OPTIONS", Unos_Datum, true),
    KEY("OPTIONS", Unos_AutoComplete, true),
    KEY("OPTIONS", Unos_ViewBrSif, true),
    KEY("OPTIONS", TDBGRID_ROWHEIGHT, true),
    KEY("OPTIONS", TDBGRID_WRAPTEXT, true),
    KEY("OPTIONS", GoogleGmailApi_Ind, true),
    KEY("OPTIONS", Naps2_Profil, true),
    KEY("OPTIONS", Naps2_Driver, true),
    KEY("OPTIONS", Preglednici_ViewXml, true),
    KEY("OPTIONS", Preglednici_ViewPdf, true),
    KEY("OPTIONS", Ispis_Printer, true),
    KEY("OPTIONS", Ispis_MarginLeft, true),
    KEY("OPTIONS", Ispis_MarginRight, true),
    KEY("OPTIONS", Ispis_MarginTop, true),
    KEY("OPTIONS", Ispis_MarginBottom, true),
    KEY("OPTIONS", Ispis_PenWidth, true),
    KEY("OPTIONS", Ispis_BorderPage, true),
    KEY("OPTIONS", Ispis_BorderHeader, true),
    KEY("OPTIONS", Ispis_BorderDetails, true),
    KEY("OPTIONS", Ispis_Font, true),
    KEY("OPTIONS", Ispis_Codepage, true),
    KEY("OPTIONS", Ispis_Spacing, true),
    KEY("OPTIONS", Ispis_ZoomMode, true),
    KEY("OPTIONS", Ispis_Zoom, true),
    KEY("OPTIONS", Ispis_ExportPdf, true),
    KEY("OPTIONS", Ispis_DatumListe, true),
    KEY("OPTIONS", Ispis_Copyright, true),
    KEY("OPTIONS", Ispis_BarcodeX, true),
    KEY("OPTIONS", Ispis_Abeceda, true),
    KEY("OPTIONS", Ispis_CreateXls, true),
    KEY("OPTIONS", Ispis_XlsVerzija, true),
    KEY("OPTIONS", Nzp_MarginTop, false),
    KEY("OPTIONS", Nzp_MarginLeft, false),
    KEY("OPTIONS", Dok_IspUpo, false),
    KEY("OPTIONS", Kal_Defispfin, false),
    KEY("OPTIONS", Pre_Defispfin, false),
    KEY("OPTIONS", Otp_Defisprac, false),
    KEY("OPTIONS", Otp_Defisprnl, false),
    KEY("OPTIONS", Otp_Defisppis, false),
    KEY("OPTIONS", Rac_Defispfin, false),
    KEY("OPTIONS", Pos_Defispfin, false),
    KEY("OPTIONS", Srn_BKopija, false),
    KEY("OPTIONS", Trg_DefArtFind, false),
    KEY("OPTIONS", Trg_LabPri, false),
    KEY("OPTIONS", Bcx_w, false),
    KEY("OPTIONS", Bcx_h, false),
    KEY("OPTIONS", Bcx_f, false),
    KEY("OPTIONS", Bcx_fld, false),
    KEY("OPTIONS", WebSlike_Folder, false),
    KEY("EMAIL", Email_User_Name, true),
    KEY("EMAIL", Email_User_Email, true),
    KEY("EMAIL", Email_User_Signature, true),
    KEY("EMAIL", Email_Server_Smtp, true),
    KEY("EMAIL", Email_Server_Port, true),
    KEY("EMAIL", Email_Server_Username, true),
    KEY("EMAIL", Email_Server_Password, true),
    KEY("EMAIL", Email_Server_Aut, true),
    KEY("EMAIL", Email_Server_Ssl, true),
};
#undef KEY

const QString kAppPath = QStringLiteral("{App.Path}");

// A whole number of the field's type from the text by the formatter's number rules, rounded
// half to even; false when the text is no number or does not fit.
template <typename T>
bool toWhole(const QString& text, T* out) {
  double v = 0;
  if (!sy_format::ParseNumber(text, v)) return false;
  v = Round(v);
  if (v < double(std::numeric_limits<T>::min()) || v > double(std::numeric_limits<T>::max()))
    return false;
  *out = T(v);
  return true;
}

void readKey(const IniFile& ini, const Key& k, W& o) {
  const QString text = ini.value(QLatin1String(k.section), QString::fromLatin1(k.name).toLower());
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(o.*member)>;
        if constexpr (std::is_same_v<T, QString>) {
          o.*member = text;
        } else if constexpr (std::is_same_v<T, float>) {
          double v = 0;
          if (sy_format::ParseNumber(text, v) && std::abs(v) <= FLT_MAX) o.*member = float(v);
        } else {
          T v{};
          if (toWhole(text, &v)) o.*member = v;
        }
      },
      k.field);
}

QString keyText(const Key& k, const W& o) {
  return std::visit(
      [&](auto member) -> QString {
        using T = std::remove_cvref_t<decltype(o.*member)>;
        if constexpr (std::is_same_v<T, QString>)
          return o.*member;
        else
          return QString::number(o.*member);
      },
      k.field);
}

bool is(const Key& k, const char* name) {
  return qstrcmp(k.name, name) == 0;
}

}  // namespace

QString OptionsFile() {
  return app().dataDir + QStringLiteral("/Options.dat");
}

WorkstationOptions UcitajOpcije(const QString& file) {
  W o;
  IniFile ini;
  ini.load(file);
  for (const Key& k : kKeys) readKey(ini, k, o);

  const QString programDir = app().dataDir;
  o.CurDir.replace(kAppPath, programDir);
  if (o.CurDir.isEmpty()) o.CurDir = programDir;
  if (o.Ispis_Font.isEmpty()) o.Ispis_Font = QStringLiteral("Arial");
  if (o.Ispis_Codepage == 0) o.Ispis_Codepage = 1;
  if (o.TDBGRID_ROWHEIGHT <= 100) o.TDBGRID_ROWHEIGHT = 360;
  if (o.Bcx_w <= 1) o.Bcx_w = 300;
  if (o.Bcx_h <= 1) o.Bcx_h = 100;
  if (o.Bcx_f <= 0) o.Bcx_f = 2;
  if (o.Bcx_fld != 0 && o.Bcx_fld != 1) o.Bcx_fld = 0;
  o.Email_User_Signature.replace(QLatin1Char('|'), QLatin1Char('\n'));
  const QString stored = o.Email_Server_Password;
  if (!sy_secret::Unprotect(stored, &o.Email_Server_Password, &o.Email_Server_PasswordUnreadable))
    o.Email_Server_PasswordUnreadable =
        QStringLiteral("Lozinku poslužitelja e-pošte nije moguće pročitati. ") +
        o.Email_Server_PasswordUnreadable;
  return o;
}

void UcitajOpcije() {
  app().options = UcitajOpcije(OptionsFile());
}

bool ZapisiOpcije(const WorkstationOptions& options) {
  QString password;
  const bool passwordOk = sy_secret::Protect(options.Email_Server_Password, &password);
  QString signature = options.Email_User_Signature;
  signature.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
  signature.replace(QLatin1Char('\n'), QLatin1Char('|'))
      .replace(QLatin1Char('\r'), QLatin1Char('|'));
  const bool written = ChangeIni(OptionsFile(), [&](IniFile& ini) {
    for (const Key& k : kKeys) {
      if (!k.dialog) continue;
      QString text = keyText(k, options);
      if (is(k, "CurDir") && text == app().dataDir) text.clear();
      if (is(k, "Email_User_Signature")) text = signature;
      if (is(k, "Email_Server_Password")) {
        // Without the installation key the old stored value stays: never a plain password.
        // So does one that could not be read here while no new one is typed.
        if (!passwordOk || (options.Email_Server_Password.isEmpty() &&
                            !options.Email_Server_PasswordUnreadable.isEmpty()))
          continue;
        text = password;
      }
      ini.setValue(QLatin1String(k.section), QString::fromLatin1(k.name).toUpper(), text);
    }
  });
  return written && passwordOk;
}

QString CitajOpciju(const QString& key) {
  return ReadIni(QStringLiteral("OPTIONS"), key, OptionsFile());
}

bool ZapisiOpciju(const QString& key, const QString& value) {
  return WriteIni(QStringLiteral("OPTIONS"), key, value, OptionsFile());
}

}  // namespace sy_util
