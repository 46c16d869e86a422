#pragma once
#include <QString>
#include <QtGlobal>

// The workstation options of "Options.dat" (sections OPTIONS and EMAIL), one field per key.
// The defaults are those of a missing file; sy_util::UcitajOpcije fills the record.
struct WorkstationOptions {
  // OPTIONS: general and appearance
  QString CurDir;  // folder of "Recents.dat"; the loader puts the data folder here when empty
  qint16 Style = 1;
  qint16 Style_Init = 1;
  qint16 ColorSheme = 0;
  qint16 Vlmp = 0;
  qint16 Tbar = 1;
  qint16 Lbar = 1;
  qint16 Table_Exist = 1;
  qint16 Table_Structure = 0;
  qint16 FilterText = 0;
  qint16 ShowStyle = 1;
  QString Shutdown_Cmd;

  // OPTIONS: input and grids
  qint32 Unos_Backcolor = 11862015;
  qint16 Unos_Datum = 1;
  qint16 Unos_AutoComplete = 0;
  qint16 Unos_ViewBrSif = 1;
  qint32 TDBGRID_ROWHEIGHT = 380;
  qint16 TDBGRID_WRAPTEXT = 0;

  // OPTIONS: viewers, scanning and mail transport
  qint16 GoogleGmailApi_Ind = 0;
  QString Naps2_Profil;
  QString Naps2_Driver;
  qint16 Preglednici_ViewXml = 0;
  qint16 Preglednici_ViewPdf = 0;

  // OPTIONS: printing and export
  QString Ispis_Printer;
  qint32 Ispis_MarginLeft = 580;
  qint32 Ispis_MarginRight = 380;
  qint32 Ispis_MarginTop = 1100;
  qint32 Ispis_MarginBottom = 900;
  qint16 Ispis_PenWidth = 0;
  qint16 Ispis_BorderPage = 0;
  qint16 Ispis_BorderHeader = 8;
  qint16 Ispis_BorderDetails = 0;
  QString Ispis_Font = QStringLiteral("Arial");
  qint16 Ispis_Codepage = 1;
  qint32 Ispis_Spacing = 100;
  qint16 Ispis_ZoomMode = 0;
  qint32 Ispis_Zoom = 100;
  qint16 Ispis_ExportPdf = 0;
  qint16 Ispis_DatumListe = 0;
  qint16 Ispis_Copyright = 0;
  qint16 Ispis_BarcodeX = 0;
  qint16 Ispis_Abeceda = 0;
  qint16 Ispis_CreateXls = 0;
  qint16 Ispis_XlsVerzija = 12;
  qint32 Nzp_MarginTop = 0;
  qint32 Nzp_MarginLeft = 0;

  // OPTIONS: values that other forms remember and write themselves
  qint16 Dok_IspUpo = 0;
  QString Kal_Defispfin;
  QString Pre_Defispfin;
  QString Otp_Defisprac;
  QString Otp_Defisprnl;
  QString Otp_Defisppis;
  QString Rac_Defispfin;
  QString Pos_Defispfin;
  qint16 Srn_BKopija = 1;
  qint16 Trg_DefArtFind = 22;
  QString Trg_LabPri;
  qint32 Bcx_w = 300;
  qint32 Bcx_h = 100;
  float Bcx_f = 2;
  qint16 Bcx_fld = 0;
  // The local copy of the web shop's picture folder; empty: "product-image" in the data folder.
  QString WebSlike_Folder;

  // EMAIL
  QString Email_User_Name;
  QString Email_User_Email;
  QString Email_User_Signature;  // with line breaks; stored with "|" for each
  QString Email_Server_Smtp;
  qint16 Email_Server_Port = 25;
  QString Email_Server_Username;
  QString Email_Server_Password;  // plain in memory; stored protected
  // Why the stored password cannot be read here (it is then empty and stays stored).
  QString Email_Server_PasswordUnreadable;
  qint16 Email_Server_Aut = 0;
  qint16 Email_Server_Ssl = 0;
};
