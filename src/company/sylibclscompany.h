#pragma once
#include <QString>

// The open company and the list of known companies.
class SyLibClsCompany {
public:
  QString CompanyPath;
  QString CompanyProvider = QStringLiteral("ACCESS");
  QString CompanyDriver;
  QString CompanyDataSource;
  QString CompanyInitCatalog;
  QString CompanyUserName;
  QString CompanyPassword;
  QString CompanyNaz;
  QString CompanyOpi;
  QString CompanyUli;
  QString CompanyDrz;
  QString CompanyPtt;
  QString CompanyMje;
  QString CompanyOib;
  QString CompanyMbr;
  QString CompanyPdvId;
  QString CompanySdj;
  QString CompanyTel;
  QString CompanyFax;
  QString CompanyBan;
  QString CompanyRac;
  QString CompanyBic;
  QString CompanyIban;
  QString CompanyMail;
  QString CompanyWeb;
  QString CompanyOrac;
  QString CompanyPdv;
  QString CompanyNpu;
  QString CompanyGod;     // business year, four digits
  QString CompanyGodROd;  // dd.mm.yyyy
  QString CompanyGodRDo;
  QString CompanyROd;
  QString CompanyRDo;
  QString CompanyVer;
  QString CompanyBckDate;
  QString CompanyBckFile;
  QString CompanyRecentNazOpen;
};
