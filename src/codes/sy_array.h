#pragma once
#include "codes/xarraydb.h"

// The fixed code lists: each routine returns a new list of one column (rows "code - text",
// a few "code;text" or a bare word) in display order, with the first row index of the list
// (0 or 1). Forms fill combo boxes from them and store the position or the leading code.
namespace sy_array {

// Partners and users.
XArrayDB ArrVrstaOsobe();
XArrayDB ArrVrstaPartnera();
XArrayDB ArrPdvObveznikA();
XArrayDB ArrPrikazPdv();
XArrayDB ArrGrupe();
// Row 1 is the empty choice; column 2 holds a colour per row (red in bits 0-7).
XArrayDB ArrStatusNaplate();
XArrayDB ArrTipKorisnika();
// Business units, articles and stock documents.
XArrayDB ArrNacinCijene();
XArrayDB ArrMetodaZalihe();
XArrayDB ArrVrstaCijene();
XArrayDB ArrVrstaSkladista();
XArrayDB ArrVrstaArtikla();
XArrayDB ArrVrstaKretanja();
XArrayDB ArrVrstaIspraveRobno();
// VAT and general ledger. The copies (A, B, C) are separate lists with the same rows.
XArrayDB ArrPdvOdbitakA();
XArrayDB ArrPdvOdbitakB();
XArrayDB ArrPdvOdbitakC();
XArrayDB ArrPdvObveznikB();
// Two rows from business year 2010, three before (a year that is not a number is 0).
XArrayDB ArrPdvOsnovaIzlaz();
// The rows from business year 2010, the earlier ones before.
XArrayDB ArrPdvOsnovaUlaz();
XArrayDB ArrVrstaPrometaKnjige();
// Payment orders and company data. ArrVlasnistvo and ArrZupanije rows are "code;text".
XArrayDB ArrVrstaTransakcije();
XArrayDB ArrVlasnistvo();
XArrayDB ArrGradovi();
XArrayDB ArrZupanije();
// Intrastat and foreign trade.
XArrayDB ArrPrimitakOtprema();
XArrayDB ArrTeritorij();
XArrayDB ArrVrstaPrijevoza();
XArrayDB ArrIncoterms();
XArrayDB ArrVrstaObrasca();
// VAT-number prefixes of the member states other than Croatia, Greece as "EL".
XArrayDB ArrZemljeEu();
XArrayDB ArrDrzaveEu();
// 18 rows from business year 2022, the 21 earlier ones before.
XArrayDB ArrIntrastatVrstaPosla();
// Options of ledger, payroll, fixed-asset and print settings.
XArrayDB ArrKontaPartneri();
XArrayDB ArrFormatPapira();
XArrayDB ArrVrstaKonta();
XArrayDB ArrVrstaTemeljnice();
XArrayDB ArrDozvoljenaKnjizenja();
XArrayDB ArrNacinObracuna();
// Row 1 ends with the session's currency label.
XArrayDB ArrVrstaIznosa();
XArrayDB ArrNacinPlacanja();
XArrayDB ArrVrstaIspraveOS();
XArrayDB ArrGrupaPlace();
XArrayDB ArrVrstaDoprinosa();
XArrayDB ArrSifraNamjene();
XArrayDB ArrVrstaRadaStara();

// The long reference lists.
// Countries and territories "AD - Andora" (rows 1-245).
XArrayDB ArrDrzave();
// Tax office branches "3304;Bjelovar": row i = the regional office of ArrGradovi row i,
// columns 1-25, empty cells after a row's last branch.
XArrayDB ArrIspostave();
// Activity classification NKD 2007: "0111;title" (rows 1-615), the class code without
// its point.
XArrayDB ArrNkd();
// Payment purpose codes "CDCD - name" (rows 1-125).
XArrayDB ArrSepaSvrha();
// Printer paper sizes "009;A4, 210 x 297 mm" (rows 1-42).
XArrayDB ArrVelicinaPapira();

}  // namespace sy_array
