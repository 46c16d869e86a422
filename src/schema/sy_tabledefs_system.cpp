// System, user, configuration and master-data tables, and the code lists of the
// statistical classifications. kDate columns become 7 or 135 by the provider of the
// database they are built for.
// clang-format off
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {
namespace {

constexpr ColumnDef kSUSR_001[] = {
    {"SUSR_LOG", AdoType::VarWChar, 20, false},
    {"SUSR_PAS", AdoType::VarWChar, 128, true},
    {"SUSR_NAZ", AdoType::VarWChar, 40, true},
    {"SUSR_OIB", AdoType::VarWChar, 11, true},
    {"SUSR_SBP", AdoType::VarWChar, 40, true},
    {"SUSR_TYP", AdoType::SmallInt, 0, true},
    {"SUSR_PRR", AdoType::SmallInt, 0, true},
    {"SUSR_PRW", AdoType::SmallInt, 0, true},
    {"SUSR_PRD", AdoType::SmallInt, 0, true},
    {"SUSR_PRT", AdoType::SmallInt, 0, true},
    {"SUSR_NNC", AdoType::SmallInt, 0, true},
    {"SUSR_NRK", AdoType::SmallInt, 0, true},
    {"SUSR_POTPIS", AdoType::LongVarWChar, 800, true},
    {"SUSR_AKT", AdoType::SmallInt, 0, true},
    {"SUSR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSUSR_001Ix[] = {{"SUSR_LOG", true, true}};

constexpr ColumnDef kSRWD_002[] = {
    {"SRWD_PID", AdoType::VarWChar, 20, true},
    {"SRWD_MOD", AdoType::VarWChar, 20, true},
    {"SRWD_TXT", AdoType::VarWChar, 255, true},
    {"SRWD_PR0_R", AdoType::SmallInt, 0, true},
    {"SRWD_PR0_W", AdoType::SmallInt, 0, true},
    {"SRWD_PR0_D", AdoType::SmallInt, 0, true},
    {"SRWD_PR1_R", AdoType::SmallInt, 0, true},
    {"SRWD_PR1_W", AdoType::SmallInt, 0, true},
    {"SRWD_PR1_D", AdoType::SmallInt, 0, true},
    {"SRWD_PR2_R", AdoType::SmallInt, 0, true},
    {"SRWD_PR2_W", AdoType::SmallInt, 0, true},
    {"SRWD_PR2_D", AdoType::SmallInt, 0, true},
    {"SRWD_PR3_R", AdoType::SmallInt, 0, true},
    {"SRWD_PR3_W", AdoType::SmallInt, 0, true},
    {"SRWD_PR3_D", AdoType::SmallInt, 0, true},
    {"SRWD_PR4_R", AdoType::SmallInt, 0, true},
    {"SRWD_PR4_W", AdoType::SmallInt, 0, true},
    {"SRWD_PR4_D", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kSRWD_002Ix[] = {{"SRWD_MOD", false, false}};

constexpr ColumnDef kSUSRRWD_003[] = {
    {"SUSRRWD_USR", AdoType::VarWChar, 20, true},
    {"SUSRRWD_PID", AdoType::VarWChar, 20, true},
    {"SUSRRWD_MOD", AdoType::VarWChar, 20, true},
    {"SUSRRWD_TXT", AdoType::VarWChar, 255, true},
    {"SUSRRWD_R", AdoType::SmallInt, 0, true},
    {"SUSRRWD_W", AdoType::SmallInt, 0, true},
    {"SUSRRWD_D", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kSUSRRWD_003Ix[] = {{"SUSRRWD_USR+SUSRRWD_MOD", false, false}};

constexpr ColumnDef kSFRM_004[] = {
    {"SFRM_SIF", AdoType::VarWChar, 20, false},
    {"SFRM_POZ", AdoType::Single, 0, true},
    {"SFRM_CAP", AdoType::VarWChar, 125, true},
    {"SFRM_FLD", AdoType::VarWChar, 125, true},
    {"SFRM_WIDTH", AdoType::Single, 0, true},
    {"SFRM_ALIGN", AdoType::SmallInt, 0, true},
    {"SFRM_NFORMAT", AdoType::VarWChar, 20, true},
    {"SFRM_FCOLOR", AdoType::Single, 0, true},
    {"SFRM_BCOLOR", AdoType::Single, 0, true},
};

constexpr IndexDef kSFRM_004Ix[] = {{"SFRM_SIF+SFRM_POZ", false, false}};

constexpr ColumnDef kSCFG_005[] = {
    {"SCFG_SIFRA", AdoType::VarWChar, 20, false},
    {"SCFG_VALUE", AdoType::VarWChar, 250, false},
};

constexpr IndexDef kSCFG_005Ix[] = {{"SCFG_SIFRA", false, false}};

constexpr ColumnDef kSFPP_006[] = {
    {"SFPP_PJED_SIF", AdoType::VarWChar, 4, false},
    {"SFPP_DATUMSLANJA", AdoType::VarWChar, 8, true},
    {"SFPP_VRIJEMESLANJA", AdoType::VarWChar, 6, true},
    {"SFPP_OZNAKA", AdoType::VarWChar, 6, true},
    {"SFPP_ULICA", AdoType::VarWChar, 100, true},
    {"SFPP_KUCNIBROJ", AdoType::VarWChar, 4, true},
    {"SFPP_KUCNIBROJDODATAK", AdoType::VarWChar, 4, true},
    {"SFPP_BROJPOSTE", AdoType::VarWChar, 5, true},
    {"SFPP_NASELJE", AdoType::VarWChar, 35, true},
    {"SFPP_OPCINA", AdoType::VarWChar, 35, true},
    {"SFPP_RADNOVRIJEME", AdoType::VarWChar, 200, true},
    {"SFPP_DATUMPOCETKAPRIMJENE", AdoType::VarWChar, 10, true},
    {"SFPP_OZNAKAZATVARANJA", AdoType::VarWChar, 1, true},
    {"SFPP_SPECNAMJ", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSFPP_006Ix[] = {{"SFPP_PJED_SIF", false, false}};

constexpr ColumnDef kSFRN_007[] = {
    {"SFRN_PPOS_JED", AdoType::VarWChar, 4, true},
    {"SFRN_PPOS_ISP", AdoType::VarWChar, 3, true},
    {"SFRN_PPOS_RBR", AdoType::Integer, 6, true},
    {"SFRN_PPOS_BLR", AdoType::Integer, 6, true},
    {"SFRN_DATUMSLANJA", AdoType::VarWChar, 8, true},
    {"SFRN_VRIJEMESLANJA", AdoType::VarWChar, 8, true},
    {"SFRN_USUSTPDV", AdoType::VarWChar, 5, true},
    {"SFRN_DAT", AdoType::VarWChar, 8, true},
    {"SFRN_VRIJEME", AdoType::VarWChar, 8, true},
    {"SFRN_OZNSLIJED", AdoType::VarWChar, 1, true},
    {"SFRN_BROZNRAC", AdoType::VarWChar, 6, true},
    {"SFRN_OZNPOSPR", AdoType::VarWChar, 6, true},
    {"SFRN_OZNNAPUR", AdoType::VarWChar, 6, true},
    {"SFRN_IZNOSUKUPNO", AdoType::Currency, 0, true},
    {"SFRN_NACINPLAC", AdoType::VarWChar, 6, true},
    {"SFRN_OIBOPER", AdoType::VarWChar, 11, true},
    {"SFRN_ZASTKOD", AdoType::VarWChar, 40, true},
    {"SFRN_JIR", AdoType::VarWChar, 40, true},
};

constexpr IndexDef kSFRN_007Ix[] = {{"SFRN_PPOS_JED+SFRN_PPOS_ISP+SFRN_PPOS_RBR+SFRN_PPOS_BLR", false, false}};

constexpr ColumnDef kSIKR_008[] = {
    {"SIKR_PPOS_JED", AdoType::VarWChar, 4, true},
    {"SIKR_PPOS_ISP", AdoType::VarWChar, 3, true},
    {"SIKR_PPOS_RBR", AdoType::Integer, 6, true},
    {"SIKR_PPOS_BLR", AdoType::Integer, 6, true},
    {"SIKR_DATUMISPISA", AdoType::VarWChar, 8, true},
    {"SIKR_VRIJEMEISPISA", AdoType::VarWChar, 6, true},
    {"SIKR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSIKR_008Ix[] = {{"SIKR_PPOS_JED+SIKR_PPOS_ISP+SIKR_PPOS_RBR+SIKR_PPOS_BLR", false, false}};

constexpr ColumnDef kSYSL_009[] = {
    {"SYSL_MODUL", AdoType::VarWChar, 20, true},
    {"SYSL_SUSR", AdoType::VarWChar, 20, true},
    {"SYSL_NUSR", AdoType::VarWChar, 40, true},
    {"SYSL_DATUM", AdoType::VarWChar, 20, true},
    {"SYSL_CMD", AdoType::VarWChar, 20, true},
    {"SYSL_ID", AdoType::VarWChar, 25, true},
    {"SYSL_NAPOMENA", AdoType::VarWChar, 120, true},
    {"SYSL_TXT", AdoType::LongVarWChar, 800, true},
};

constexpr IndexDef kSYSL_009Ix[] = {{"SYSL_MODUL", false, false}};

constexpr ColumnDef kSSER_010[] = {
    {"SSER_JED", AdoType::VarWChar, 4, true},
    {"SSER_ISP", AdoType::VarWChar, 3, true},
    {"SSER_RBR", AdoType::Integer, 6, true},
    {"SSER_DATUM", AdoType::VarWChar, 10, true},
    {"SSER_VRIJEME", AdoType::VarWChar, 10, true},
    {"SSER_STATUS", AdoType::VarWChar, 20, true},
    {"SSER_OPIS", AdoType::VarWChar, 20, true},
    {"SSER_NAPOMENA", AdoType::VarWChar, 20, true},
    {"SSER_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSSER_010Ix[] = {{"SSER_JED+SSER_ISP+SSER_RBR", false, false}};

constexpr ColumnDef kSROK_011[] = {
    {"SROK_DAT", AdoType::VarWChar, 8, true},
    {"SROK_SAT", AdoType::VarWChar, 5, true},
    {"SROK_TXT", AdoType::VarWChar, 255, true},
    {"SROK_BCK", AdoType::Integer, 0, true},
    {"SROK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSROK_011Ix[] = {{"SROK_DAT+SROK_SAT", false, false}};

constexpr ColumnDef kSUSRJED_012[] = {
    {"SUSRJED_USR", AdoType::VarWChar, 20, true},
    {"SUSRJED_JED", AdoType::VarWChar, 4, true},
};

constexpr IndexDef kSUSRJED_012Ix[] = {{"SUSRJED_USR+SUSRJED_JED", false, false}};

constexpr ColumnDef kSJAVREG_013[] = {
    {"SJAVREG_MBS", AdoType::VarWChar, 20, true},
    {"SJAVREG_NAZ", AdoType::VarWChar, 255, true},
    {"SJAVREG_SNAZ", AdoType::VarWChar, 125, true},
    {"SJAVREG_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kSJAVREG_013Ix[] = {{"SJAVREG_NAZ", false, false}};

constexpr ColumnDef kSFNP_014[] = {
    {"SFNP_PPOS_JED", AdoType::VarWChar, 4, true},
    {"SFNP_PPOS_ISP", AdoType::VarWChar, 3, true},
    {"SFNP_PPOS_RBR", AdoType::Integer, 6, true},
    {"SFNP_PPOS_BLR", AdoType::Integer, 6, true},
    {"SFNP_DAT", AdoType::VarWChar, 8, true},
    {"SFNP_VRIJEME", AdoType::VarWChar, 8, true},
    {"SFNP_DATUMSLANJA", AdoType::VarWChar, 8, true},
    {"SFNP_VRIJEMESLANJA", AdoType::VarWChar, 8, true},
    {"SFNP_IZNOSNAPOJNICE", AdoType::Currency, 0, true},
    {"SFNP_NACINPLACANJANAPOJNICE", AdoType::VarWChar, 6, true},
    {"SFNP_OIBOPERATERA", AdoType::VarWChar, 11, true},
};

constexpr IndexDef kSFNP_014Ix[] = {{"SFNP_PPOS_JED+SFNP_PPOS_ISP+SFNP_PPOS_RBR+SFNP_PPOS_BLR", false, false}};

constexpr ColumnDef kSFPNP_015[] = {
    {"SFPNP_PPOS_JED", AdoType::VarWChar, 4, true},
    {"SFPNP_PPOS_ISP", AdoType::VarWChar, 3, true},
    {"SFPNP_PPOS_RBR", AdoType::Integer, 6, true},
    {"SFPNP_PPOS_BLR", AdoType::Integer, 6, true},
    {"SFPNP_DAT", AdoType::VarWChar, 8, true},
    {"SFPNP_VRIJEME", AdoType::VarWChar, 8, true},
    {"SFPNP_DATUMSLANJA", AdoType::VarWChar, 8, true},
    {"SFPNP_VRIJEMESLANJA", AdoType::VarWChar, 8, true},
    {"SFPNP_PROMIJENJENINACINPLAC", AdoType::VarWChar, 6, true},
    {"SFPNP_OIBOPERATERA", AdoType::VarWChar, 11, true},
};

constexpr IndexDef kSFPNP_015Ix[] = {{"SFPNP_PPOS_JED+SFPNP_PPOS_ISP+SFPNP_PPOS_RBR+SFPNP_PPOS_BLR", false, false}};

constexpr ColumnDef kSFERN_016[] = {
    {"SFERN_VRSTAERACUNA", AdoType::VarWChar, 1, true},
    {"SFERN_BROJDOKUMENTA", AdoType::VarWChar, 20, true},
    {"SFERN_DATUMIZDAVANJA", AdoType::VarWChar, 8, true},
    {"SFERN_IZDAVATELJ_IME", AdoType::VarWChar, 120, true},
    {"SFERN_IZDAVATELJ_OIBPOREZNIBROJ", AdoType::VarWChar, 20, true},
    {"SFERN_PRIMATELJ_IME", AdoType::VarWChar, 120, true},
    {"SFERN_PRIMATELJ_OIBPOREZNIBROJ", AdoType::VarWChar, 20, true},
    {"SFERN_DOKUMENTUKUPANIZNOS_IZNOSSPDV", AdoType::Currency, 0, true},
    {"SFERN_DATUMSLANJA", AdoType::VarWChar, 8, true},
    {"SFERN_VRIJEMESLANJA", AdoType::VarWChar, 8, true},
    {"SFERN_IDZAHTJEVA", AdoType::VarWChar, 40, true},
    {"SFERN_PRIHVACENZAHTJEV", AdoType::VarWChar, 5, true},
};

constexpr IndexDef kSFERN_016Ix[] = {{"SFERN_DATUMSLANJA+SFERN_VRIJEMESLANJA", false, false}};

constexpr ColumnDef kSINTAKT_017[] = {
    {"SINTAKT_TIP", AdoType::SmallInt, 0, true},
    {"SINTAKT_PP", AdoType::VarWChar, 250, true},
    {"SINTAKT_NU", AdoType::VarWChar, 250, true},
    {"SINTAKT_OP", AdoType::VarWChar, 250, true},
    {"SINTAKT_PPADR", AdoType::VarWChar, 250, true},
    {"SINTAKT_PPRVR", AdoType::VarWChar, 250, true},
};

constexpr IndexDef kSINTAKT_017Ix[] = {{"SINTAKT_TIP+SINTAKT_PP+SINTAKT_NU+SINTAKT_OP", false, false}};

constexpr ColumnDef kFISP_101[] = {
    {"FISP_SIF", AdoType::VarWChar, 3, false},
    {"FISP_NAZ", AdoType::VarWChar, 40, true},
    {"FISP_TIP", AdoType::SmallInt, 0, true},
    {"FISP_AKT", AdoType::SmallInt, 0, true},
    {"FISP_USR", AdoType::VarWChar, 20, true},
    {"FISP_ORD", AdoType::Integer, 0, true},
    {"FISP_MNI_KTODOB", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTODOBEU", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTODOBTZ", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTOKUP", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTOKUPEU", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTOKUPTZ", AdoType::VarWChar, 8, true},
    {"FISP_MNI_KTOZRN", AdoType::VarWChar, 8, true},
    {"FISP_MNI_TIPIZV", AdoType::VarWChar, 20, true},
    {"FISP_MNI_PNB1", AdoType::SmallInt, 0, true},
    {"FISP_MNI_PNB2", AdoType::SmallInt, 0, true},
    {"FISP_MNI_PNB3", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kFISP_101Ix[] = {{"FISP_SIF", true, true}};

constexpr ColumnDef kFKON_102[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"FKON_SIF", AdoType::VarWChar, 8, false},
    {"FKON_NAZ", AdoType::VarWChar, 250, true},
    {"FKON_SEU", AdoType::VarWChar, 8, true},
    {"FKON_NEU", AdoType::VarWChar, 250, true},
    {"FKON_TIP", AdoType::SmallInt, 0, true},
    {"FKON_VRS", AdoType::SmallInt, 0, true},
    {"FKON_ANA", AdoType::SmallInt, 0, true},
    {"FKON_KOM", AdoType::SmallInt, 0, true},
    {"FKON_MJT", AdoType::SmallInt, 0, true},
    {"FKON_JOB", AdoType::SmallInt, 0, true},
    {"FKON_RNL", AdoType::SmallInt, 0, true},
    {"FKON_DEV", AdoType::SmallInt, 0, true},
    {"FKON_VAL", AdoType::VarWChar, 3, true},
    {"FKON_KPI", AdoType::SmallInt, 0, true},
    {"FKON_KPIGKDUGPOT", AdoType::SmallInt, 0, true},
    {"FKON_KPIKPIX", AdoType::SmallInt, 0, true},
    {"FKON_KPIKPIPRIIZD", AdoType::SmallInt, 0, true},
    {"FKON_KPIKPINACPLA", AdoType::SmallInt, 0, true},
    {"FKON_CISKTO", AdoType::VarWChar, 8, true},
    {"FKON_CISKTODE", AdoType::VarWChar, 250, true},
    {"FKON_CISKTOEN", AdoType::VarWChar, 250, true},
    {"FKON_CISBILGUV", AdoType::VarWChar, 40, true},
    {"FKON_CISPROCEN", AdoType::VarWChar, 40, true},
    {"FKON_CISKEKOM", AdoType::VarWChar, 40, true},
    {"FKON_DUG", AdoType::Currency, 8, true},
    {"FKON_POT", AdoType::Currency, 8, true},
    {"FKON_SAL", AdoType::Currency, 8, true},
    {"FKON_DDUG", AdoType::Currency, 8, true},
    {"FKON_DPOT", AdoType::Currency, 8, true},
    {"FKON_DSAL", AdoType::Currency, 8, true},
    {"FKON_AKT", AdoType::SmallInt, 0, true},
    {"FKON_USR", AdoType::VarWChar, 20, true},
    {"FKON_TIMESTAMP", AdoType::VarWChar, 20, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kFKON_102Ix[] = {{"FKON_SIF", true, true}};

constexpr ColumnDef kPART_103[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"PART_SIF", AdoType::VarWChar, 10, false},
    {"PART_SN", AdoType::VarWChar, 20, true},
    {"PART_NAZ", AdoType::VarWChar, 80, true},
    {"PART_OPI", AdoType::VarWChar, 80, true},
    {"PART_ULI", AdoType::VarWChar, 80, true},
    {"PART_PTT", AdoType::VarWChar, 5, true},
    {"PART_MJE", AdoType::VarWChar, 40, true},
    {"PART_DRZ", AdoType::VarWChar, 3, true},
    {"PART_NDRZ", AdoType::VarWChar, 20, true},
    {"PART_SDJ", AdoType::VarWChar, 20, true},
    {"PART_OIB", AdoType::VarWChar, 11, true},
    {"PART_PDVID", AdoType::VarWChar, 20, true},
    {"PART_MBR", AdoType::VarWChar, 20, true},
    {"PART_SRB", AdoType::VarWChar, 40, true},
    {"PART_SUD", AdoType::VarWChar, 60, true},
    {"PART_TEL", AdoType::VarWChar, 30, true},
    {"PART_FAX", AdoType::VarWChar, 30, true},
    {"PART_GSM", AdoType::VarWChar, 30, true},
    {"PART_BAN", AdoType::VarWChar, 30, true},
    {"PART_ZRN", AdoType::VarWChar, 30, true},
    {"PART_ZR2", AdoType::VarWChar, 30, true},
    {"PART_ZR3", AdoType::VarWChar, 30, true},
    {"PART_KOS", AdoType::VarWChar, 30, true},
    {"PART_EMA", AdoType::VarWChar, 50, true},
    {"PART_WWW", AdoType::VarWChar, 50, true},
    {"PART_VRS", AdoType::SmallInt, 0, true},
    {"PART_GRU", AdoType::VarWChar, 10, true},
    {"PART_VRN", AdoType::SmallInt, 0, true},
    {"PART_BUGO", AdoType::VarWChar, 255, true},
    {"PART_BDAN", AdoType::Integer, 0, true},
    {"PART_VPL", AdoType::VarWChar, 30, true},
    {"PART_OPL", AdoType::VarWChar, 50, true},
    {"PART_RSUSTAV", AdoType::SmallInt, 0, true},
    {"PART_ORAB", AdoType::Single, 0, true},
    {"PART_RGRU", AdoType::SmallInt, 0, true},
    {"PART_DCIJ", AdoType::SmallInt, 0, true},
    {"PART_ISTA", AdoType::VarWChar, 1, true},
    {"PART_DSTA", kDate, 0, true},
    {"PART_NSTA", AdoType::VarWChar, 20, true},
    {"PART_IRTG", AdoType::SmallInt, 0, true},
    {"PART_DRTG", kDate, 0, true},
    {"PART_IKRL", AdoType::Currency, 8, true},
    {"PART_DKRL", kDate, 0, true},
    {"PART_IZAT", AdoType::SmallInt, 0, true},
    {"PART_LIN", AdoType::VarWChar, 4, true},
    {"PART_LIM", AdoType::Currency, 0, true},
    {"PART_PSDUG", AdoType::Currency, 8, true},
    {"PART_PSPOT", AdoType::Currency, 8, true},
    {"PART_DUG", AdoType::Currency, 8, true},
    {"PART_POT", AdoType::Currency, 8, true},
    {"PART_SDUG", AdoType::Currency, 8, true},
    {"PART_SPOT", AdoType::Currency, 8, true},
    {"PART_PSDDUG", AdoType::Currency, 8, true},
    {"PART_PSDPOT", AdoType::Currency, 8, true},
    {"PART_DDUG", AdoType::Currency, 8, true},
    {"PART_DPOT", AdoType::Currency, 8, true},
    {"PART_SDDUG", AdoType::Currency, 8, true},
    {"PART_SDPOT", AdoType::Currency, 8, true},
    {"PART_VAL", AdoType::VarWChar, 3, true},
    {"PART_DIRKOS", AdoType::VarWChar, 30, true},
    {"PART_DIRTEL", AdoType::VarWChar, 30, true},
    {"PART_DIRFAX", AdoType::VarWChar, 30, true},
    {"PART_DIREMA", AdoType::VarWChar, 50, true},
    {"PART_KOMKOS", AdoType::VarWChar, 30, true},
    {"PART_KOMTEL", AdoType::VarWChar, 30, true},
    {"PART_KOMFAX", AdoType::VarWChar, 30, true},
    {"PART_KOMEMA", AdoType::VarWChar, 50, true},
    {"PART_RACKOS", AdoType::VarWChar, 30, true},
    {"PART_RACTEL", AdoType::VarWChar, 30, true},
    {"PART_RACFAX", AdoType::VarWChar, 30, true},
    {"PART_RACEMA", AdoType::VarWChar, 50, true},
    {"PART_SKLKOS", AdoType::VarWChar, 30, true},
    {"PART_SKLTEL", AdoType::VarWChar, 30, true},
    {"PART_SKLFAX", AdoType::VarWChar, 30, true},
    {"PART_SKLEMA", AdoType::VarWChar, 50, true},
    {"PART_BIC", AdoType::VarWChar, 30, true},
    {"PART_IBAN", AdoType::VarWChar, 30, true},
    {"PART_AZR", AdoType::SmallInt, 0, true},
    {"PART_NOFAK", AdoType::SmallInt, 0, true},
    {"PART_WEB", AdoType::SmallInt, 0, true},
    {"PART_WEBLOG", AdoType::VarWChar, 50, true},
    {"PART_WEBPAS", AdoType::VarWChar, 160, true},
    {"PART_WEBTIP", AdoType::VarWChar, 1, true},
    {"PART_WEBID", AdoType::Integer, 0, true},
    {"PART_OPZ", AdoType::SmallInt, 0, true},
    {"PART_TXT", AdoType::LongVarWChar, 800, true},
    {"PART_RACTXT", AdoType::SmallInt, 0, true},
    {"PART_RACTXTSIF", AdoType::VarWChar, 10, true},
    {"PART_RACDUG", AdoType::SmallInt, 0, true},
    {"PART_RACDUGTIP", AdoType::VarWChar, 1, true},
    {"PART_RACDUGKON", AdoType::VarWChar, 10, true},
    {"PART_ERACUN", AdoType::SmallInt, 0, true},
    {"PART_ERACUNEMAIL", AdoType::VarWChar, 255, true},
    {"PART_ERACUNPJ", AdoType::VarWChar, 20, true},
    {"PART_ERACUNGLN", AdoType::VarWChar, 20, true},
    {"PART_ERACUNSKUR", AdoType::VarWChar, 20, true},
    {"PART_ERACUNSKIR", AdoType::VarWChar, 20, true},
    {"PART_OTPAD_PARSTR", AdoType::SmallInt, 0, true},
    {"PART_OTPAD_POOBRT", AdoType::SmallInt, 0, true},
    {"PART_OTPAD_NKD", AdoType::VarWChar, 10, true},
    {"PART_OTPAD_OVL", AdoType::VarWChar, 30, true},
    {"PART_OTPAD_KOS", AdoType::VarWChar, 30, true},
    {"PART_OTPAD_KPO", AdoType::VarWChar, 30, true},
    {"PART_OTPAD_OOS", AdoType::VarWChar, 30, true},
    {"PART_OTPAD_VDJ", AdoType::SmallInt, 0, true},
    {"PART_OTPAD_EONTO_AKTIVAN", AdoType::SmallInt, 0, true},
    {"PART_OTPAD_BOI", AdoType::VarWChar, 20, true},
    {"PART_OTPAD_DROD", kDate, 0, true},
    {"PART_OTPAD_OPCPRE", AdoType::VarWChar, 3, true},
    {"PART_CHID_OLDSIF", AdoType::VarWChar, 10, true},
    {"PART_CHID_NEWSIF", AdoType::VarWChar, 10, true},
    {"PART_CHID_NIZ", AdoType::Integer, 0, true},
    {"PART_KUPGRA", AdoType::SmallInt, 0, true},
    {"PART_RACKATBROJ", AdoType::SmallInt, 0, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
    {"PART_AKT", AdoType::SmallInt, 0, true},
    {"PART_USR", AdoType::VarWChar, 20, true},
    {"PART_TIMESTAMP", AdoType::VarWChar, 20, true},
};

// OIB and registration number: the partner save looks for another partner with the same one.
constexpr IndexDef kPART_103Ix[] = {
    {"PART_SIF", true, true}, {"PART_OIB", false, false}, {"PART_MBR", false, false}};

constexpr ColumnDef kPJED_104[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"PJED_SIF", AdoType::VarWChar, 4, false},
    {"PJED_NAZ", AdoType::VarWChar, 40, true},
    {"PJED_TIP", AdoType::SmallInt, 0, true},
    {"PJED_ULI", AdoType::VarWChar, 100, true},
    {"PJED_KBR", AdoType::VarWChar, 4, true},
    {"PJED_KBRADD", AdoType::VarWChar, 4, true},
    {"PJED_DRZ", AdoType::VarWChar, 3, true},
    {"PJED_PTT", AdoType::VarWChar, 12, true},
    {"PJED_MJE", AdoType::VarWChar, 35, true},
    {"PJED_OPC", AdoType::VarWChar, 35, true},
    {"PJED_RVR", AdoType::VarWChar, 200, true},
    {"PJED_RVRDPP", kDate, 0, true},
    {"PJED_APC", AdoType::SmallInt, 0, true},
    {"PJED_MNV", AdoType::SmallInt, 0, true},
    {"PJED_ONV", kDate, 0, true},
    {"PJED_ONV2", AdoType::VarWChar, 80, true},
    {"PJED_NIC", AdoType::SmallInt, 0, true},
    {"PJED_IDC", AdoType::SmallInt, 0, true},
    {"PJED_FISDEF", AdoType::SmallInt, 0, true},
    {"PJED_FISOPP", AdoType::VarWChar, 6, true},
    {"PJED_FISRVRDEF", AdoType::SmallInt, 0, true},
    {"PJED_FISRVRTIP", AdoType::SmallInt, 0, true},
    {"PJED_FISRVRPONOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPONDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRUTOOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRUTODO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSRIOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSRIDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRCETOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRCETDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPETOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPETDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSUBOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSUBDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRNEDOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRNEDDO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRBLAOD", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRBLADO", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPONOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPONDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRUTOOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRUTODO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSRIOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSRIDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRCETOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRCETDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPETOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRPETDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSUBOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRSUBDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRNEDOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRNEDDO2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRBLAOD2", AdoType::VarWChar, 5, true},
    {"PJED_FISRVRBLADO2", AdoType::VarWChar, 5, true},
    {"PJED_FTP_UL_DEF", AdoType::SmallInt, 0, true},
    {"PJED_FTP_UL_HOSTNAME", AdoType::VarWChar, 80, true},
    {"PJED_FTP_UL_USERNAME", AdoType::VarWChar, 20, true},
    {"PJED_FTP_UL_PASSWORD", AdoType::VarWChar, 20, true},
    {"PJED_FTP_UL_REMOTEFOLDER", AdoType::VarWChar, 80, true},
    {"PJED_FTP_DL_DEF", AdoType::SmallInt, 0, true},
    {"PJED_FTP_DL_HOSTNAME", AdoType::VarWChar, 80, true},
    {"PJED_FTP_DL_USERNAME", AdoType::VarWChar, 20, true},
    {"PJED_FTP_DL_PASSWORD", AdoType::VarWChar, 20, true},
    {"PJED_FTP_DL_REMOTEFOLDER", AdoType::VarWChar, 80, true},
    {"PJED_ERACUN", AdoType::SmallInt, 0, true},
    {"PJED_ERACUNSIF", AdoType::VarWChar, 20, true},
    {"PJED_DEFAULT", AdoType::SmallInt, 0, true},
    {"PJED_POTPISNIK", AdoType::VarWChar, 40, true},
    {"PJED_ONVTRID", AdoType::SmallInt, 0, true},
    {"PJED_LOGJED", AdoType::SmallInt, 0, true},
    {"PJED_WEB", AdoType::SmallInt, 0, true},
    {"PJED_OTPAD", AdoType::SmallInt, 0, true},
    {"PJED_OTPAD_IDLOK", AdoType::SmallInt, 0, true},
    {"PJED_OTPAD_OZNLOK", AdoType::VarWChar, 3, true},
    {"PJED_AKT", AdoType::SmallInt, 0, true},
    {"PJED_USR", AdoType::VarWChar, 20, true},
    {"PJED_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kPJED_104Ix[] = {{"PJED_SIF", true, true}};

constexpr ColumnDef kKOME_105[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"KOME_SIF", AdoType::VarWChar, 4, false},
    {"KOME_NAZ", AdoType::VarWChar, 40, true},
    {"KOME_ULI", AdoType::VarWChar, 40, true},
    {"KOME_DRZ", AdoType::VarWChar, 3, true},
    {"KOME_PTT", AdoType::VarWChar, 5, true},
    {"KOME_MJE", AdoType::VarWChar, 40, true},
    {"KOME_TEL", AdoType::VarWChar, 40, true},
    {"KOME_FAX", AdoType::VarWChar, 40, true},
    {"KOME_EMA", AdoType::VarWChar, 40, true},
    {"KOME_SAP", AdoType::VarWChar, 4, true},
    {"KOME_XLSAK", AdoType::VarWChar, 255, true},
    {"KOME_AKT", AdoType::SmallInt, 0, true},
    {"KOME_USR", AdoType::VarWChar, 20, true},
    {"KOME_TIMESTAMP", AdoType::VarWChar, 20, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kKOME_105Ix[] = {{"KOME_SIF", true, true}};

constexpr ColumnDef kMJTR_106[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"MJTR_SIF", AdoType::VarWChar, 10, false},
    {"MJTR_NAZ", AdoType::VarWChar, 120, true},
    {"MJTR_GRU", AdoType::VarWChar, 20, true},
    {"MJTR_DATOTV", kDate, 0, true},
    {"MJTR_DATZAT", kDate, 0, true},
    {"MJTR_TXT", AdoType::LongVarWChar, 800, true},
    {"MJTR_AKT", AdoType::SmallInt, 0, true},
    {"MJTR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kMJTR_106Ix[] = {{"MJTR_SIF", true, true}};

constexpr ColumnDef kDZEM_107[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZEM_OZN", AdoType::VarWChar, 3, true},
    {"DZEM_SIF", AdoType::VarWChar, 3, true},
    {"DZEM_OZ3", AdoType::VarWChar, 3, true},
    {"DZEM_NAZ", AdoType::VarWChar, 20, true},
    {"DZEM_VAL", AdoType::VarWChar, 3, true},
    {"DZEM_DOM", AdoType::SmallInt, 0, true},
    {"DZEM_EUR", AdoType::SmallInt, 0, true},
    {"DZEM_VDN", AdoType::Currency, 0, true},
    {"DZEM_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDZEM_107Ix[] = {{"DZEM_OZN", true, true}};

constexpr ColumnDef kDVAL_108[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DVAL_OZN", AdoType::VarWChar, 3, false},
    {"DVAL_SIF", AdoType::VarWChar, 3, true},
    {"DVAL_NAZ", AdoType::VarWChar, 20, true},
    {"DVAL_JED", AdoType::Integer, 0, true},
    {"DVAL_DOM", AdoType::SmallInt, 0, true},
    {"DVAL_TEC", AdoType::Single, 0, true},
    {"DVAL_KTEC", AdoType::Single, 0, true},
    {"DVAL_STEC", AdoType::Single, 0, true},
    {"DVAL_PTEC", AdoType::Single, 0, true},
    {"DVAL_DAT", AdoType::VarWChar, 8, true},
    {"DVAL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDVAL_108Ix[] = {{"DVAL_OZN", true, true}};

constexpr ColumnDef kDREL_109[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DREL_SIF", AdoType::VarWChar, 40, false},
    {"DREL_OD", AdoType::VarWChar, 40, true},
    {"DREL_DO", AdoType::VarWChar, 40, true},
    {"DREL_NAZ", AdoType::VarWChar, 120, true},
    {"DREL_ZEM", AdoType::VarWChar, 3, true},
    {"DREL_UDA", AdoType::Single, 0, true},
    {"DREL_STA", AdoType::SmallInt, 0, true},
    {"DREL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDREL_109Ix[] = {{"DREL_SIF", true, true}};

constexpr ColumnDef kDZAP_110[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZAP_MB", AdoType::Integer, 0, false},
    {"DZAP_IME", AdoType::VarWChar, 15, true},
    {"DZAP_PRE", AdoType::VarWChar, 15, true},
    {"DZAP_MPR", AdoType::VarWChar, 40, true},
    {"DZAP_ZAN", AdoType::VarWChar, 40, true},
    {"DZAP_RMJ", AdoType::VarWChar, 40, true},
    {"DZAP_TEL", AdoType::VarWChar, 40, true},
    {"DZAP_EMA", AdoType::VarWChar, 40, true},
    {"DZAP_OIB", AdoType::VarWChar, 20, true},
    {"DZAP_OPCPRE", AdoType::VarWChar, 3, true},
    {"DZAP_OPCRAD", AdoType::VarWChar, 3, true},
    {"DZAP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDZAP_110Ix[] = {{"DZAP_MB", true, true}};

constexpr ColumnDef kTGFI_113[] = {
    {"TGFI_SIF", AdoType::SmallInt, 0, false},
    {"TGFI_AOP", AdoType::VarWChar, 3, false},
    {"TGFI_TIP", AdoType::SmallInt, 0, true},
    {"TGFI_NAZ", AdoType::LongVarWChar, 320, true},
    {"TGFI_KON", AdoType::LongVarWChar, 320, true},
    {"TGFI_BSPG", AdoType::Currency, 8, true},
    {"TGFI_NSPG", AdoType::Currency, 8, true},
    {"TGFI_BSTG", AdoType::Currency, 8, true},
    {"TGFI_NSTG", AdoType::Currency, 8, true},
};

constexpr IndexDef kTGFI_113Ix[] = {{"TGFI_SIF", true, true}};

constexpr ColumnDef kDFBL_114[] = {
    {"DFBL_SIF", AdoType::VarWChar, 3, false},
    {"DFBL_NAZ", AdoType::VarWChar, 30, true},
    {"DFBL_FOR", AdoType::SmallInt, 0, true},
    {"DFBL_VAL", AdoType::VarWChar, 3, true},
    {"DFBL_KON", AdoType::VarWChar, 8, true},
    {"DFBL_AKT", AdoType::SmallInt, 0, true},
    {"DFBL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDFBL_114Ix[] = {{"DFBL_SIF", true, true}};

constexpr ColumnDef kDBAN_115[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DBAN_SIF", AdoType::VarWChar, 20, false},
    {"DBAN_NAZ", AdoType::VarWChar, 80, true},
    {"DBAN_BIC", AdoType::VarWChar, 20, true},
    {"DBAN_VBDI", AdoType::VarWChar, 7, true},
    {"DBAN_NBRN", AdoType::VarWChar, 10, true},
    {"DBAN_NIBAN", AdoType::VarWChar, 30, true},
    {"DBAN_REPO", AdoType::VarWChar, 30, true},
    {"DBAN_ULI", AdoType::VarWChar, 30, true},
    {"DBAN_DRZ", AdoType::VarWChar, 3, true},
    {"DBAN_PTT", AdoType::VarWChar, 5, true},
    {"DBAN_MJE", AdoType::VarWChar, 20, true},
    {"DBAN_KOS", AdoType::VarWChar, 30, true},
    {"DBAN_TEL", AdoType::VarWChar, 30, true},
    {"DBAN_FAX", AdoType::VarWChar, 30, true},
    {"DBAN_OIB", AdoType::VarWChar, 11, true},
    {"DBAN_MBR", AdoType::VarWChar, 20, true},
    {"DBAN_EMA", AdoType::VarWChar, 30, true},
    {"DBAN_WWW", AdoType::VarWChar, 30, true},
    {"DBAN_SEPANXD", AdoType::VarWChar, 4, true},
    {"DBAN_NOBOM", AdoType::SmallInt, 0, true},
    {"DBAN_AKT", AdoType::SmallInt, 0, true},
    {"DBAN_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDBAN_115Ix[] = {{"DBAN_SIF", true, true}};

constexpr ColumnDef kDPNP_116[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPNP_SIF", AdoType::VarWChar, 20, false},
    {"DPNP_GRU", AdoType::VarWChar, 20, true},
    {"DPNP_SZB", AdoType::SmallInt, 0, true},
    {"DPNP_HNZP", AdoType::SmallInt, 0, true},
    {"DPNP_VNZP", AdoType::SmallInt, 0, true},
    {"DPNP_VPNZP", AdoType::VarWChar, 3, true},
    {"DPNP_IZNOS", AdoType::Currency, 0, true},
    {"DPNP_UPAR", AdoType::VarWChar, 30, true},
    {"DPNP_UNAZ", AdoType::VarWChar, 70, true},
    {"DPNP_UADR", AdoType::VarWChar, 70, true},
    {"DPNP_UKBR", AdoType::VarWChar, 16, true},
    {"DPNP_UMJE", AdoType::VarWChar, 35, true},
    {"DPNP_UPTT", AdoType::VarWChar, 16, true},
    {"DPNP_UDRZ", AdoType::VarWChar, 3, true},
    {"DPNP_UZRN", AdoType::VarWChar, 30, true},
    {"DPNP_UIBAN", AdoType::VarWChar, 30, true},
    {"DPNP_UDMOD", AdoType::VarWChar, 2, true},
    {"DPNP_UMOD", AdoType::VarWChar, 2, true},
    {"DPNP_UPNB", AdoType::VarWChar, 22, true},
    {"DPNP_PPAR", AdoType::VarWChar, 30, true},
    {"DPNP_PNAZ", AdoType::VarWChar, 70, true},
    {"DPNP_PADR", AdoType::VarWChar, 70, true},
    {"DPNP_PKBR", AdoType::VarWChar, 16, true},
    {"DPNP_PMJE", AdoType::VarWChar, 35, true},
    {"DPNP_PPTT", AdoType::VarWChar, 16, true},
    {"DPNP_PDRZ", AdoType::VarWChar, 3, true},
    {"DPNP_PZRN", AdoType::VarWChar, 30, true},
    {"DPNP_PIBAN", AdoType::VarWChar, 30, true},
    {"DPNP_PDMOD", AdoType::VarWChar, 2, true},
    {"DPNP_PMOD", AdoType::VarWChar, 2, true},
    {"DPNP_PPNB", AdoType::VarWChar, 22, true},
    {"DPNP_STOB", AdoType::VarWChar, 4, true},
    {"DPNP_SOPL", AdoType::VarWChar, 4, true},
    {"DPNP_OPIS", AdoType::VarWChar, 140, true},
    {"DPNP_OPIS2", AdoType::VarWChar, 140, true},
    {"DPNP_DVAL", kDate, 0, true},
    {"DPNP_DPOD", kDate, 0, true},
    {"DPNP_OBR", AdoType::VarWChar, 7, true},
    {"DPNP_SEL", AdoType::SmallInt, 0, true},
    {"DPNP_AKT", AdoType::SmallInt, 0, true},
    {"DPNP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPNP_116Ix[] = {{"DPNP_SIF", true, true}};

constexpr ColumnDef kDVPL_117[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DVPL_SIF", AdoType::VarWChar, 10, false},
    {"DVPL_NAZ", AdoType::VarWChar, 30, true},
    {"DVPL_AKT", AdoType::SmallInt, 0, true},
    {"DVPL_USR", AdoType::VarWChar, 20, true},
    {"DVPL_TIP", AdoType::VarWChar, 10, true},
    {"DVPL_ORD", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kDVPL_117Ix[] = {{"DVPL_SIF", true, true}};

constexpr ColumnDef kDVPS_118[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DVPS_SIF", AdoType::VarWChar, 20, false},
    {"DVPS_NAZ", AdoType::VarWChar, 40, true},
    {"DVPS_MOD", AdoType::VarWChar, 40, true},
    {"DVPS_REG", AdoType::VarWChar, 40, true},
    {"DVPS_SBR", AdoType::VarWChar, 40, true},
    {"DVPS_GOD", AdoType::VarWChar, 40, true},
    {"DVPS_KW", AdoType::VarWChar, 40, true},
    {"DVPS_CM3", AdoType::VarWChar, 40, true},
    {"DVPS_PAR", AdoType::VarWChar, 10, true},
    {"DVPS_NPAR", AdoType::VarWChar, 80, true},
    {"DVPS_NAP", AdoType::VarWChar, 40, true},
    {"DVPS_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDVPS_118Ix[] = {{"DVPS_SIF", true, true}};

constexpr ColumnDef kDPBL_119[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPBL_RBR", AdoType::Integer, 0, false},
    {"DPBL_NAZ", AdoType::VarWChar, 40, true},
    {"DPBL_POZ", AdoType::Integer, 0, true},
    {"DPBL_RAC", AdoType::VarWChar, 250, true},
    {"DPBL_IPOZ", AdoType::VarWChar, 6, true},
    {"DPBL_IRAC", AdoType::VarWChar, 250, true},
    {"DPBL_ITXT", AdoType::VarWChar, 250, true},
    {"DPBL_IREU", AdoType::VarWChar, 250, true},
    {"DPBL_ITEU", AdoType::VarWChar, 250, true},
    {"DPBL_BOLD", AdoType::SmallInt, 0, true},
    {"DPBL_AKT", AdoType::SmallInt, 0, true},
    {"DPBL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPBL_119Ix[] = {{"DPBL_RBR+DPBL_POZ", true, true}};

constexpr ColumnDef kDKST_120[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DKST_DAT", kDate, 0, false},
    {"DKST_ST1", AdoType::Single, 0, true},
    {"DKST_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDKST_120Ix[] = {{"DKST_DAT", true, true}};

constexpr ColumnDef kRISP_121[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"RISP_SIF", AdoType::VarWChar, 3, false},
    {"RISP_NAZ", AdoType::VarWChar, 40, true},
    {"RISP_OPI", AdoType::VarWChar, 255, true},
    {"RISP_VRS", AdoType::SmallInt, 0, true},
    {"RISP_TIP", AdoType::SmallInt, 0, true},
    {"RISP_PAR", AdoType::SmallInt, 0, true},
    {"RISP_SYS", AdoType::SmallInt, 0, true},
    {"RISP_APRE", AdoType::SmallInt, 0, true},
    {"RISP_IJED", AdoType::VarWChar, 4, true},
    {"RISP_IISP", AdoType::VarWChar, 3, true},
    {"RISP_UJED", AdoType::VarWChar, 4, true},
    {"RISP_UISP", AdoType::VarWChar, 3, true},
    {"RISP_APC", AdoType::VarWChar, 3, true},
    {"RISP_VAL", AdoType::VarWChar, 3, true},
    {"RISP_REP", AdoType::VarWChar, 10, true},
    {"RISP_TXT", AdoType::VarWChar, 20, true},
    {"RISP_PDVK_X", AdoType::SmallInt, 0, true},
    {"RISP_PDVK_Y", AdoType::SmallInt, 0, true},
    {"RISP_NOKUR", AdoType::SmallInt, 0, true},
    {"RISP_PRBR", AdoType::Single, 0, true},
    {"RISP_KTOKUP", AdoType::VarWChar, 8, true},
    {"RISP_KTOKUPAVANS", AdoType::VarWChar, 8, true},
    {"RISP_VPL", AdoType::VarWChar, 30, true},
    {"RISP_OVAL", AdoType::VarWChar, 3, true},
    {"RISP_PDVK_2PDVOBR", AdoType::SmallInt, 0, true},
    {"RISP_PDVK_Z", AdoType::SmallInt, 0, true},
    {"RISP_NOFIS", AdoType::SmallInt, 0, true},
    {"RISP_KUFBL", AdoType::SmallInt, 0, true},
    {"RISP_SIFBL", AdoType::VarWChar, 3, true},
    {"RISP_FISDEF", AdoType::SmallInt, 0, true},
    {"RISP_FISTIP", AdoType::SmallInt, 0, true},
    {"RISP_FISBNU", AdoType::VarWChar, 6, true},
    {"RISP_FISGOD", AdoType::SmallInt, 0, true},
    {"RISP_KIKDEF", AdoType::SmallInt, 0, true},
    {"RISP_KIKSIF", AdoType::VarWChar, 10, true},
    {"RISP_KIKDOK", AdoType::SmallInt, 0, true},
    {"RISP_KIKJED", AdoType::VarWChar, 4, true},
    {"RISP_KIKISP", AdoType::VarWChar, 3, true},
    {"RISP_PEKDOK", AdoType::SmallInt, 0, true},
    {"RISP_PEKJED", AdoType::VarWChar, 4, true},
    {"RISP_PEKISP", AdoType::VarWChar, 3, true},
    {"RISP_FINISP", AdoType::VarWChar, 3, true},
    {"RISP_PCBP", AdoType::SmallInt, 0, true},
    {"RISP_PDVK_1PDVOBR", AdoType::SmallInt, 0, true},
    {"RISP_PDVK_1Z", AdoType::SmallInt, 0, true},
    {"RISP_ERACUN", AdoType::SmallInt, 0, true},
    {"RISP_ERACUNTIP", AdoType::VarWChar, 3, true},
    {"RISP_ERACUNPROFILEID", AdoType::VarWChar, 3, true},
    {"RISP_REZERVACIJA", AdoType::SmallInt, 0, true},
    {"RISP_NARUDZBA", AdoType::SmallInt, 0, true},
    {"RISP_NAZ_ENG", AdoType::VarWChar, 40, true},
    {"RISP_NAZ_DEU", AdoType::VarWChar, 40, true},
    {"RISP_CODZAPLA", AdoType::SmallInt, 0, true},
    {"RISP_KATONDOC", AdoType::SmallInt, 0, true},
    {"RISP_1REDNART", AdoType::SmallInt, 0, true},
    {"RISP_SPACING", AdoType::SmallInt, 0, true},
    {"RISP_AKT", AdoType::SmallInt, 0, true},
    {"RISP_USR", AdoType::VarWChar, 20, true},
    {"RISP_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kRISP_121Ix[] = {{"RISP_SIF", true, true}};

constexpr ColumnDef kDGRU_122[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DGRU_SIF", AdoType::VarWChar, 10, false},
    {"DGRU_NAZ", AdoType::VarWChar, 80, true},
    {"DGRU_R01", AdoType::Single, 0, true},
    {"DGRU_R02", AdoType::Single, 0, true},
    {"DGRU_R03", AdoType::Single, 0, true},
    {"DGRU_R04", AdoType::Single, 0, true},
    {"DGRU_R05", AdoType::Single, 0, true},
    {"DGRU_R06", AdoType::Single, 0, true},
    {"DGRU_R07", AdoType::Single, 0, true},
    {"DGRU_R08", AdoType::Single, 0, true},
    {"DGRU_R09", AdoType::Single, 0, true},
    {"DGRU_R10", AdoType::Single, 0, true},
    {"DGRU_R11", AdoType::Single, 0, true},
    {"DGRU_R12", AdoType::Single, 0, true},
    {"DGRU_R13", AdoType::Single, 0, true},
    {"DGRU_R14", AdoType::Single, 0, true},
    {"DGRU_R15", AdoType::Single, 0, true},
    {"DGRU_R16", AdoType::Single, 0, true},
    {"DGRU_R17", AdoType::Single, 0, true},
    {"DGRU_R18", AdoType::Single, 0, true},
    {"DGRU_R19", AdoType::Single, 0, true},
    {"DGRU_R20", AdoType::Single, 0, true},
    {"DGRU_KLA", AdoType::SmallInt, 0, true},
    {"DGRU_MJT", AdoType::VarWChar, 10, true},
    {"DGRU_BCK", AdoType::Integer, 0, true},
    {"DGRU_UMK", AdoType::Single, 0, true},
    {"DGRU_DZSKPDID", AdoType::VarWChar, 10, true},
    {"DGRU_AKT", AdoType::SmallInt, 0, true},
    {"DGRU_USR", AdoType::VarWChar, 20, true},
    {"DGRU_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDGRU_122Ix[] = {{"DGRU_SIF", true, true}};

constexpr ColumnDef kDPOR_123[] = {
    {"AUTOID", AdoType::Integer, 3, false},
    {"DPOR_SIF", AdoType::VarWChar, 3, false},
    {"DPOR_NAZ", AdoType::VarWChar, 40, true},
    {"DPOR_SP1", AdoType::Single, 0, true},
    {"DPOR_SP2", AdoType::Single, 0, true},
    {"DPOR_SP3", AdoType::Single, 0, true},
    {"DPOR_VOSL", AdoType::SmallInt, 0, true},
    {"DPOR_SOSL", AdoType::VarWChar, 3, true},
    {"DPOR_OOSL", AdoType::LongVarWChar, 800, true},
    {"DPOR_KTOPPO", AdoType::VarWChar, 8, true},
    {"DPOR_KTOPDV", AdoType::VarWChar, 8, true},
    {"DPOR_KTOZPO", AdoType::VarWChar, 8, true},
    {"DPOR_KTOPRP", AdoType::VarWChar, 8, true},
    {"DPOR_KTOZAL", AdoType::VarWChar, 8, true},
    {"DPOR_KTOPRI", AdoType::VarWChar, 8, true},
    {"DPOR_KTOPRIUSL", AdoType::VarWChar, 8, true},
    {"DPOR_KTOPRIAVA", AdoType::VarWChar, 8, true},
    {"DPOR_PLU", AdoType::Integer, 0, true},
    {"DPOR_DVA", kDate, 0, true},
    {"DPOR_DVP", kDate, 0, true},
    {"DPOR_ERACUN", AdoType::SmallInt, 0, true},
    {"DPOR_ERACUNHRTKN1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNHRTKI1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTKI1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTKN1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTSN1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTSC1", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNHRTKN2", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNHRTKI2", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTKI2", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTKN2", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTSN2", AdoType::VarWChar, 20, true},
    {"DPOR_ERACUNTSC2", AdoType::VarWChar, 20, true},
    {"DPOR_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DPOR_WEBID", AdoType::Integer, 0, true},
    {"DPOR_AKT", AdoType::SmallInt, 0, true},
    {"DPOR_USR", AdoType::VarWChar, 20, true},
    {"DPOR_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPOR_123Ix[] = {{"DPOR_SIF", true, true}};

constexpr ColumnDef kDART_124[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DART_SIF", AdoType::VarWChar, 25, false},
    {"DART_EAN", AdoType::VarWChar, 20, true},
    {"DART_KAT", AdoType::VarWChar, 40, true},
    {"DART_SN", AdoType::VarWChar, 20, true},
    {"DART_NAZ", AdoType::VarWChar, 120, true},
    {"DART_NAZEU", AdoType::VarWChar, 80, true},
    {"DART_TXT", AdoType::LongVarWChar, 800, true},
    {"DART_TXTEU", AdoType::LongVarWChar, 800, true},
    {"DART_JM", AdoType::VarWChar, 4, true},
    {"DART_2SJM", AdoType::VarWChar, 4, true},
    {"DART_2KJM", AdoType::Single, 0, true},
    {"DART_PAK", AdoType::Single, 0, true},
    {"DART_TIP", AdoType::VarWChar, 1, true},
    {"DART_GRU", AdoType::VarWChar, 10, true},
    {"DART_PGR", AdoType::VarWChar, 10, true},
    {"DART_PPG", AdoType::VarWChar, 10, true},
    {"DART_POR", AdoType::VarWChar, 3, true},
    {"DART_PNP", AdoType::SmallInt, 0, true},
    {"DART_VPN", AdoType::SmallInt, 0, true},
    {"DART_ZPNA", AdoType::SmallInt, 0, true},
    {"DART_NOIC", AdoType::SmallInt, 0, true},
    {"DART_RUC", AdoType::Single, 0, true},
    {"DART_KALO", AdoType::Single, 0, true},
    {"DART_MIN", AdoType::Single, 8, true},
    {"DART_MAX", AdoType::Single, 8, true},
    {"DART_SPRO", AdoType::VarWChar, 50, true},
    {"DART_ZPOR", AdoType::VarWChar, 20, true},
    {"DART_DOB", AdoType::VarWChar, 50, true},
    {"DART_SAKD", AdoType::VarWChar, 40, true},
    {"DART_LOK", AdoType::VarWChar, 20, true},
    {"DART_JED", AdoType::VarWChar, 4, true},
    {"DART_ZAL", AdoType::Single, 0, true},
    {"DART_NC", AdoType::Currency, 8, true},
    {"DART_CBP", AdoType::Currency, 8, true},
    {"DART_CPN", AdoType::Currency, 8, true},
    {"DART_CSP", AdoType::Currency, 8, true},
    {"DART_V01", AdoType::VarWChar, 5, true},
    {"DART_V02", AdoType::VarWChar, 5, true},
    {"DART_V03", AdoType::VarWChar, 5, true},
    {"DART_V04", AdoType::VarWChar, 5, true},
    {"DART_V05", AdoType::VarWChar, 5, true},
    {"DART_V06", AdoType::VarWChar, 5, true},
    {"DART_V07", AdoType::VarWChar, 5, true},
    {"DART_V08", AdoType::VarWChar, 5, true},
    {"DART_V09", AdoType::VarWChar, 5, true},
    {"DART_V10", AdoType::VarWChar, 5, true},
    {"DART_KTPRI", AdoType::VarWChar, 8, true},
    {"DART_CUVAL", AdoType::SmallInt, 0, true},
    {"DART_SNORM", AdoType::VarWChar, 20, true},
    {"DART_KNORM", AdoType::Single, 0, true},
    {"DART_EDNART", AdoType::VarWChar, 120, true},
    {"DART_EDNPRO", AdoType::VarWChar, 120, true},
    {"DART_EDZPOR", AdoType::VarWChar, 60, true},
    {"DART_EDZUVO", AdoType::VarWChar, 60, true},
    {"DART_EDNUV1", AdoType::VarWChar, 60, true},
    {"DART_EDNUV2", AdoType::VarWChar, 60, true},
    {"DART_EDNUV3", AdoType::VarWChar, 60, true},
    {"DART_PICTURE", AdoType::VarWChar, 120, true},
    {"DART_EDL1", AdoType::VarWChar, 20, true},
    {"DART_EDL2", AdoType::VarWChar, 20, true},
    {"DART_EDL3", AdoType::VarWChar, 20, true},
    {"DART_EDL4", AdoType::VarWChar, 20, true},
    {"DART_EDL5", AdoType::VarWChar, 20, true},
    {"DART_EDL6", AdoType::VarWChar, 20, true},
    {"DART_EDL7", AdoType::VarWChar, 20, true},
    {"DART_EDL8", AdoType::VarWChar, 20, true},
    {"DART_EDL9", AdoType::VarWChar, 20, true},
    {"DART_EDL0", AdoType::VarWChar, 20, true},
    {"DART_EDT1", AdoType::VarWChar, 60, true},
    {"DART_EDT2", AdoType::VarWChar, 60, true},
    {"DART_EDT3", AdoType::VarWChar, 60, true},
    {"DART_EDT4", AdoType::VarWChar, 60, true},
    {"DART_EDT5", AdoType::VarWChar, 60, true},
    {"DART_EDT6", AdoType::VarWChar, 60, true},
    {"DART_EDT7", AdoType::VarWChar, 60, true},
    {"DART_EDT8", AdoType::VarWChar, 60, true},
    {"DART_EDT9", AdoType::VarWChar, 60, true},
    {"DART_EDT0", AdoType::VarWChar, 60, true},
    {"DART_VAPI", AdoType::SmallInt, 0, true},
    {"DART_VSPI", AdoType::SmallInt, 0, true},
    {"DART_BCK", AdoType::Integer, 0, true},
    {"DART_PLU", AdoType::Integer, 0, true},
    {"DART_VPNK", AdoType::Integer, 0, true},
    {"DART_WEBNOA", AdoType::SmallInt, 0, true},
    {"DART_WEBID", AdoType::Integer, 0, true},
    {"DART_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DART_WEBKAT", AdoType::VarWChar, 20, true},
    {"DART_WEBKAT2", AdoType::VarWChar, 20, true},
    {"DART_WEBKAT3", AdoType::VarWChar, 20, true},
    {"DART_WEBKAT4", AdoType::VarWChar, 20, true},
    {"DART_WEBTXT", AdoType::LongVarWChar, 800, true},
    {"DART_WEBAKC", AdoType::SmallInt, 0, true},
    {"DART_WEBAKCOD", kDate, 0, true},
    {"DART_WEBAKCDO", kDate, 0, true},
    {"DART_WEBNUP", AdoType::SmallInt, 0, true},
    {"DART_WEBNUPOD", kDate, 0, true},
    {"DART_WEBNUPDO", kDate, 0, true},
    {"DART_WEBNEW", AdoType::SmallInt, 0, true},
    {"DART_WEBFEATURED", AdoType::SmallInt, 0, true},
    {"DART_WEBCIJNAUPIT", AdoType::SmallInt, 0, true},
    {"DART_KOMAUK", AdoType::SmallInt, 0, true},
    {"DART_KOMKPR", AdoType::VarWChar, 10, true},
    {"DART_TEZINA", AdoType::Single, 0, true},
    {"DART_DIMDUZ", AdoType::Single, 0, true},
    {"DART_DIMSIR", AdoType::Single, 0, true},
    {"DART_DIMVIS", AdoType::Single, 0, true},
    {"DART_KEUB", AdoType::SmallInt, 0, true},
    {"DART_KEUBGR", AdoType::VarWChar, 10, true},
    {"DART_KEUBKL", AdoType::VarWChar, 10, true},
    {"DART_POVRAT", AdoType::SmallInt, 0, true},
    {"DART_SBP", AdoType::SmallInt, 0, true},
    {"DART_SZBID", AdoType::Integer, 0, true},
    {"DART_SZBPACKID", AdoType::Integer, 0, true},
    {"DART_LOT", AdoType::SmallInt, 0, true},
    {"DART_LOTDEF", AdoType::VarWChar, 20, true},
    {"DART_OTPAD", AdoType::SmallInt, 0, true},
    {"DART_OTPADKBO", AdoType::VarWChar, 20, true},
    {"DART_FALT", AdoType::SmallInt, 0, true},
    {"DART_CHID_OLDSIF", AdoType::VarWChar, 25, true},
    {"DART_CHID_NEWSIF", AdoType::VarWChar, 25, true},
    {"DART_CHID_NIZ", AdoType::Integer, 0, true},
    {"DART_DZSKPDID", AdoType::VarWChar, 10, true},
    {"DART_AKT", AdoType::SmallInt, 0, true},
    {"DART_USR", AdoType::VarWChar, 20, true},
    {"DART_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDART_124Ix[] = {{"DART_SIF", true, true}};

constexpr ColumnDef kDCIJ_125[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DCIJ_JED", AdoType::VarWChar, 4, false},
    {"DCIJ_ART", AdoType::VarWChar, 25, false},
    {"DCIJ_ISP", AdoType::VarWChar, 3, true},
    {"DCIJ_RBR", AdoType::Integer, 0, true},
    {"DCIJ_DAT", kDate, 0, true},
    {"DCIJ_POR", AdoType::VarWChar, 3, true},
    {"DCIJ_STP", AdoType::Single, 0, true},
    {"DCIJ_ZAL", kStockQty, 0, true},
    {"DCIJ_REZ", kStockQty, 0, true},
    {"DCIJ_NAR", kStockQty, 0, true},
    {"DCIJ_BFC", AdoType::Currency, 0, true},
    {"DCIJ_NFC", AdoType::Currency, 0, true},
    {"DCIJ_NC", AdoType::Currency, 0, true},
    {"DCIJ_CBP", AdoType::Currency, 0, true},
    {"DCIJ_CPN", AdoType::Currency, 0, true},
    {"DCIJ_CSP", AdoType::Currency, 0, true},
    {"DCIJ_DSR", AdoType::Single, 0, true},
    {"DCIJ_MSR", AdoType::Single, 0, true},
    {"DCIJ_NC2", AdoType::Currency, 0, true},
    {"DCIJ_CBP2", AdoType::Currency, 0, true},
    {"DCIJ_CSP2", AdoType::Currency, 0, true},
    {"DCIJ_CBP3", AdoType::Currency, 0, true},
    {"DCIJ_CSP3", AdoType::Currency, 0, true},
    {"DCIJ_CBP4", AdoType::Currency, 0, true},
    {"DCIJ_CSP4", AdoType::Currency, 0, true},
    {"DCIJ_CBP5", AdoType::Currency, 0, true},
    {"DCIJ_CSP5", AdoType::Currency, 0, true},
    {"DCIJ_WEBMSR", AdoType::Single, 0, true},
    {"DCIJ_DZSKPDID", AdoType::VarWChar, 10, true},
    {"DCIJ_AKT", AdoType::SmallInt, 0, true},
    {"DCIJ_USR", AdoType::VarWChar, 20, true},
    {"DCIJ_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDCIJ_125Ix[] = {{"DCIJ_JED+DCIJ_ART", true, true}};

constexpr ColumnDef kDTXT_126[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DTXT_SIF", AdoType::VarWChar, 10, false},
    {"DTXT_NAZ", AdoType::VarWChar, 40, true},
    {"DTXT_MTXT", AdoType::LongVarWChar, 800, true},
    {"DTXT_AKT", AdoType::SmallInt, 0, true},
    {"DTXT_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDTXT_126Ix[] = {{"DTXT_SIF", true, true}};

constexpr ColumnDef kDOBR_127[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DOBR_SIF", AdoType::VarWChar, 10, false},
    {"DOBR_NAZ", AdoType::VarWChar, 40, true},
    {"DOBR_TIP", AdoType::Integer, 0, true},
    {"DOBR_DEFOBR", AdoType::Integer, 0, true},
    {"DOBR_MARGINTOP", AdoType::Single, 0, true},
    {"DOBR_MARGINBOTTOM", AdoType::Single, 0, true},
    {"DOBR_MARGINLEFT", AdoType::Single, 0, true},
    {"DOBR_MARGINRIGHT", AdoType::Single, 0, true},
    {"DOBR_FONTNAME", AdoType::VarWChar, 80, true},
    {"DOBR_FONTSIZE", AdoType::Single, 0, true},
    {"DOBR_NASDOKSKR", AdoType::SmallInt, 0, true},
    {"DOBR_CODZAKNJ", AdoType::SmallInt, 0, true},
    {"DOBR_CODZAPLA", AdoType::SmallInt, 0, true},
    {"DOBR_MEMORANDUM", AdoType::SmallInt, 0, true},
    {"DOBR_MEMOPICTURE", AdoType::VarWChar, 120, true},
    {"DOBR_HRTF", AdoType::LongVarWChar, 800, true},
    {"DOBR_HRTFW", AdoType::Single, 0, true},
    {"DOBR_HRTFH", AdoType::Single, 0, true},
    {"DOBR_HRTF2", AdoType::LongVarWChar, 800, true},
    {"DOBR_HRTFW2", AdoType::Single, 0, true},
    {"DOBR_HRTFH2", AdoType::Single, 0, true},
    {"DOBR_BRTF", AdoType::LongVarWChar, 800, true},
    {"DOBR_BRTFW", AdoType::Single, 0, true},
    {"DOBR_BRTFH", AdoType::Single, 0, true},
    {"DOBR_FRTF", AdoType::LongVarWChar, 800, true},
    {"DOBR_FRTFW", AdoType::Single, 0, true},
    {"DOBR_FRTFH", AdoType::Single, 0, true},
    {"DOBR_DEFJED", AdoType::VarWChar, 4, true},
    {"DOBR_DEFISP", AdoType::VarWChar, 3, true},
    {"DOBR_PNB", AdoType::VarWChar, 2, true},
    {"DOBR_PNB1", AdoType::SmallInt, 0, true},
    {"DOBR_PNB2", AdoType::SmallInt, 0, true},
    {"DOBR_PNB3", AdoType::SmallInt, 0, true},
    {"DOBR_DEFAPRE", AdoType::SmallInt, 0, true},
    {"DOBR_DEFIJED", AdoType::VarWChar, 4, true},
    {"DOBR_DEFIISP", AdoType::VarWChar, 3, true},
    {"DOBR_DEFUJED", AdoType::VarWChar, 4, true},
    {"DOBR_DEFUISP", AdoType::VarWChar, 3, true},
    {"DOBR_DEFDJED", AdoType::VarWChar, 4, true},
    {"DOBR_DEFDISP", AdoType::VarWChar, 3, true},
    {"DOBR_DEFTXT1", AdoType::VarWChar, 10, true},
    {"DOBR_DEFTXT2", AdoType::VarWChar, 10, true},
    {"DOBR_CHPZU", AdoType::SmallInt, 0, true},
    {"DOBR_CHKZT", AdoType::SmallInt, 0, true},
    {"DOBR_CHKIR", AdoType::SmallInt, 0, true},
    {"DOBR_CHPOA", AdoType::SmallInt, 0, true},
    {"DOBR_CHANV", AdoType::SmallInt, 0, true},
    {"DOBR_CHIZT", AdoType::SmallInt, 0, true},
    {"DOBR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDOBR_127Ix[] = {{"DOBR_SIF", true, true}};

constexpr ColumnDef kDPOS_128[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPOS_JED", AdoType::VarWChar, 4, false},
    {"DPOS_SIF", AdoType::VarWChar, 3, false},
    {"DPOS_NAZ", AdoType::VarWChar, 40, true},
    {"DPOS_EPRI_ON", AdoType::SmallInt, 0, true},
    {"DPOS_EPRI_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_WPRI_ON", AdoType::SmallInt, 0, true},
    {"DPOS_WPRI_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OPRI_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OPRI_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OLAD_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OLAD_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_ODIS_ON", AdoType::SmallInt, 0, true},
    {"DPOS_ODIS_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OMSR_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OMSR_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OPIN_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OPIN_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OSCA_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OSCA_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_PRI", AdoType::VarWChar, 80, true},
    {"DPOS_IPRI", AdoType::SmallInt, 0, true},
    {"DPOS_IEKR", AdoType::SmallInt, 0, true},
    {"DPOS_LAS_TR", AdoType::SmallInt, 0, true},
    {"DPOS_LAS_HRTF", AdoType::LongVarWChar, 800, true},
    {"DPOS_LAS_HRTFW", AdoType::Single, 0, true},
    {"DPOS_LAS_HRTFH", AdoType::Single, 0, true},
    {"DPOS_LAS_FRTF", AdoType::LongVarWChar, 800, true},
    {"DPOS_LAS_FRTFW", AdoType::Single, 0, true},
    {"DPOS_LAS_FRTFH", AdoType::Single, 0, true},
    {"DPOS_LAS_SSTR", AdoType::Single, 0, true},
    {"DPOS_LAS_VSTR", AdoType::Single, 0, true},
    {"DPOS_LAS_TMAR", AdoType::Single, 0, true},
    {"DPOS_LAS_LMAR", AdoType::Single, 0, true},
    {"DPOS_LAS_RMAR", AdoType::Single, 0, true},
    {"DPOS_LAS_BMAR", AdoType::Single, 0, true},
    {"DPOS_LAS_UOKO", AdoType::SmallInt, 0, true},
    {"DPOS_LAS_UVOD", AdoType::SmallInt, 0, true},
    {"DPOS_LAS_BRKOPIJA", AdoType::Integer, 0, true},
    {"DPOS_LAS_FONTNAME", AdoType::VarWChar, 80, true},
    {"DPOS_LAS_FONTSIZE", AdoType::Single, 0, true},
    {"DPOS_LAS_QRCODEW", AdoType::Single, 0, true},
    {"DPOS_LAS_QRCODEH", AdoType::Single, 0, true},
    {"DPOS_LAS_QRCODEP", AdoType::VarWChar, 1, true},
    {"DPOS_LAS_QRCODES", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_TR", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_ZR1", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_ZR2", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_ZR3", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_ZR4", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_ZR5", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_ZR6", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PR1", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PR2", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PR3", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PR4", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_FF", AdoType::Single, 0, true},
    {"DPOS_GEN_AMOD", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_CHR", AdoType::Single, 0, true},
    {"DPOS_GEN_RLC", AdoType::Single, 0, true},
    {"DPOS_GEN_PLS", AdoType::Single, 0, true},
    {"DPOS_GEN_CP", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_BPJ", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_EPJ", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PSZ", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_PFF", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_10C", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_12C", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_17C", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_BON", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_BOF", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_REZ", AdoType::VarWChar, 40, true},
    {"DPOS_GEN_LAD", AdoType::VarWChar, 40, true},
    {"DPOS_BRKOPIJA", AdoType::Integer, 0, true},
    {"DPOS_GEN_REZP", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_BARCODE", AdoType::SmallInt, 0, true},
    {"DPOS_GEN_QRCODEW", AdoType::Single, 0, true},
    {"DPOS_GEN_QRCODEH", AdoType::Single, 0, true},
    {"DPOS_GEN_QRCODEP", AdoType::VarWChar, 1, true},
    {"DPOS_GEN_QRCODES", AdoType::SmallInt, 0, true},
    {"DPOS_FPRI_ON", AdoType::SmallInt, 0, true},
    {"DPOS_FPRI_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_FPRI_PORT", AdoType::VarWChar, 6, true},
    {"DPOS_FPRI_BAUD", AdoType::VarWChar, 6, true},
    {"DPOS_FPRI_CMD", AdoType::SmallInt, 0, true},
    {"DPOS_FPRI_IOSA", AdoType::VarWChar, 20, true},
    {"DPOS_EKUH_ON", AdoType::SmallInt, 0, true},
    {"DPOS_EKUH_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_OKUH_ON", AdoType::SmallInt, 0, true},
    {"DPOS_OKUH_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_WKUH_ON", AdoType::SmallInt, 0, true},
    {"DPOS_WKUH_LDN", AdoType::VarWChar, 80, true},
    {"DPOS_FALT_ON", AdoType::SmallInt, 0, true},
    {"DPOS_FALT_JED", AdoType::VarWChar, 4, true},
    {"DPOS_FALT_SIF", AdoType::VarWChar, 4, true},
    {"DPOS_FALT_CONP", AdoType::SmallInt, 0, true},
    {"DPOS_FALT_USFA", AdoType::SmallInt, 0, true},
    {"DPOS_DPS", AdoType::Currency, 0, true},
    {"DPOS_UPOZ", AdoType::SmallInt, 0, true},
    {"DPOS_MAXGOTALL", AdoType::Currency, 0, true},
    {"DPOS_MAXGOTB2B", AdoType::Currency, 0, true},
    {"DPOS_ZBPPG", AdoType::SmallInt, 0, true},
    {"DPOS_ZBPPA", AdoType::SmallInt, 0, true},
    {"DPOS_MONRI_IND", AdoType::SmallInt, 0, true},
    {"DPOS_MONRI_TCPIP", AdoType::VarWChar, 20, true},
    {"DPOS_MONRI_TCPPORT", AdoType::VarWChar, 20, true},
    {"DPOS_MONRI_NAME", AdoType::VarWChar, 20, true},
    {"DPOS_MONRI_RWC", AdoType::VarWChar, 1, true},
    {"DPOS_TEYA_IND", AdoType::SmallInt, 0, true},
    {"DPOS_TEYA_MOD", AdoType::SmallInt, 0, true},
    {"DPOS_TEYA_STOREID", AdoType::VarWChar, 50, true},
    {"DPOS_TEYA_STORENAME", AdoType::VarWChar, 50, true},
    {"DPOS_TEYA_TERMINALID", AdoType::VarWChar, 50, true},
    {"DPOS_TEYA_TERMINALSN", AdoType::VarWChar, 50, true},
    {"DPOS_AKT", AdoType::SmallInt, 0, true},
    {"DPOS_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPOS_128Ix[] = {{"DPOS_JED+DPOS_SIF", true, true}};

constexpr ColumnDef kDSKF_129[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DSKF_JED", AdoType::VarWChar, 4, false},
    {"DSKF_NJED", AdoType::VarWChar, 40, true},
    {"DSKF_TJED", AdoType::Integer, 0, true},
    {"DSKF_ISP", AdoType::VarWChar, 3, true},
    {"DSKF_FISP", AdoType::VarWChar, 3, true},
    {"DSKF_N_UDOB", AdoType::SmallInt, 0, true},
    {"DSKF_N_XDOB", AdoType::SmallInt, 0, true},
    {"DSKF_N_KDOB", AdoType::VarWChar, 8, true},
    {"DSKF_N_UDOBSTR", AdoType::SmallInt, 0, true},
    {"DSKF_N_XDOBSTR", AdoType::SmallInt, 0, true},
    {"DSKF_N_KDOBSTR", AdoType::VarWChar, 8, true},
    {"DSKF_N_UDOBTRZ", AdoType::SmallInt, 0, true},
    {"DSKF_N_XDOBTRZ", AdoType::SmallInt, 0, true},
    {"DSKF_N_KDOBTRZ", AdoType::VarWChar, 8, true},
    {"DSKF_N_UPOR", AdoType::SmallInt, 0, true},
    {"DSKF_N_XPOR", AdoType::SmallInt, 0, true},
    {"DSKF_N_KPOR", AdoType::VarWChar, 8, true},
    {"DSKF_N_UOTN", AdoType::SmallInt, 0, true},
    {"DSKF_N_XOTN", AdoType::SmallInt, 0, true},
    {"DSKF_N_KOTN", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZR", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZR", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZR", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZT", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZT", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZT", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZM", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZM", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZM", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZP", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZP", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZP", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZPNP", AdoType::VarWChar, 8, true},
    {"DSKF_N_UZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_N_XZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_N_KZVPN", AdoType::VarWChar, 8, true},
    {"DSKF_N_UOBVPOR", AdoType::SmallInt, 0, true},
    {"DSKF_N_XOBVPOR", AdoType::SmallInt, 0, true},
    {"DSKF_N_KOBVPOR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UKUP", AdoType::SmallInt, 0, true},
    {"DSKF_P_XKUP", AdoType::SmallInt, 0, true},
    {"DSKF_P_KKUP", AdoType::VarWChar, 8, true},
    {"DSKF_P_UKUPSTR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XKUPSTR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KKUPSTR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UKUPTRZ", AdoType::SmallInt, 0, true},
    {"DSKF_P_XKUPTRZ", AdoType::SmallInt, 0, true},
    {"DSKF_P_KKUPTRZ", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPRI", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPRI", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPRI", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPRIUSL", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPRIUSL", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPRIUSL", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPRIAVA", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPRIAVA", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPRIAVA", AdoType::VarWChar, 8, true},
    {"DSKF_P_UZR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XZR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KZR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UNVPR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XNVPR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KNVPR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPVPR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPVPR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPVPR", AdoType::VarWChar, 8, true},
    {"DSKF_P_URPOR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XRPOR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KRPOR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPOR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPOR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPOR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UPNP", AdoType::SmallInt, 0, true},
    {"DSKF_P_XPNP", AdoType::SmallInt, 0, true},
    {"DSKF_P_KPNP", AdoType::VarWChar, 8, true},
    {"DSKF_P_UVPN", AdoType::SmallInt, 0, true},
    {"DSKF_P_XVPN", AdoType::SmallInt, 0, true},
    {"DSKF_P_KVPN", AdoType::VarWChar, 8, true},
    {"DSKF_P_UNAPGOT", AdoType::SmallInt, 0, true},
    {"DSKF_P_XNAPGOT", AdoType::SmallInt, 0, true},
    {"DSKF_P_KNAPGOT", AdoType::VarWChar, 8, true},
    {"DSKF_P_UNAPKAR", AdoType::SmallInt, 0, true},
    {"DSKF_P_XNAPKAR", AdoType::SmallInt, 0, true},
    {"DSKF_P_KNAPKAR", AdoType::VarWChar, 8, true},
    {"DSKF_P_UNAPLATA", AdoType::SmallInt, 0, true},
    {"DSKF_PI_UZR", AdoType::SmallInt, 0, true},
    {"DSKF_PI_XZR", AdoType::SmallInt, 0, true},
    {"DSKF_PI_KZR", AdoType::VarWChar, 8, true},
    {"DSKF_PI_UZM", AdoType::SmallInt, 0, true},
    {"DSKF_PI_XZM", AdoType::SmallInt, 0, true},
    {"DSKF_PI_KZM", AdoType::VarWChar, 8, true},
    {"DSKF_PI_UZP", AdoType::SmallInt, 0, true},
    {"DSKF_PI_XZP", AdoType::SmallInt, 0, true},
    {"DSKF_PI_KZP", AdoType::VarWChar, 8, true},
    {"DSKF_PI_UZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_PI_XZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_PI_KZPNP", AdoType::VarWChar, 8, true},
    {"DSKF_PI_UZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_PI_XZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_PI_KZVPN", AdoType::VarWChar, 8, true},
    {"DSKF_PU_UZR", AdoType::SmallInt, 0, true},
    {"DSKF_PU_XZR", AdoType::SmallInt, 0, true},
    {"DSKF_PU_KZR", AdoType::VarWChar, 8, true},
    {"DSKF_PU_UZM", AdoType::SmallInt, 0, true},
    {"DSKF_PU_XZM", AdoType::SmallInt, 0, true},
    {"DSKF_PU_KZM", AdoType::VarWChar, 8, true},
    {"DSKF_PU_UZP", AdoType::SmallInt, 0, true},
    {"DSKF_PU_XZP", AdoType::SmallInt, 0, true},
    {"DSKF_PU_KZP", AdoType::VarWChar, 8, true},
    {"DSKF_PU_UZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_PU_XZPNP", AdoType::SmallInt, 0, true},
    {"DSKF_PU_KZPNP", AdoType::VarWChar, 8, true},
    {"DSKF_PU_UZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_PU_XZVPN", AdoType::SmallInt, 0, true},
    {"DSKF_PU_KZVPN", AdoType::VarWChar, 8, true},
    {"DSKF_AKT", AdoType::SmallInt, 0, true},
    {"DSKF_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDSKF_129Ix[] = {{"DSKF_JED+DSKF_ISP", true, true}};

constexpr ColumnDef kDNOR_130[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DNOR_SIF", AdoType::VarWChar, 25, false},
    {"DNOR_POZ", AdoType::Integer, 6, true},
    {"DNOR_ART", AdoType::VarWChar, 25, true},
    {"DNOR_POR", AdoType::VarWChar, 3, true},
    {"DNOR_STP", AdoType::Single, 0, true},
    {"DNOR_KOL", AdoType::Single, 0, true},
    {"DNOR_NC", AdoType::Currency, 8, true},
    {"DNOR_NV", AdoType::Currency, 8, true},
    {"DNOR_CBP", AdoType::Currency, 8, true},
    {"DNOR_VBP", AdoType::Currency, 8, true},
    {"DNOR_CPN", AdoType::Currency, 8, true},
    {"DNOR_VPN", AdoType::Currency, 8, true},
    {"DNOR_CSP", AdoType::Currency, 8, true},
    {"DNOR_VSP", AdoType::Currency, 8, true},
    {"DNOR_O_KOL", AdoType::Single, 0, true},
    {"DNOR_O_POR", AdoType::VarWChar, 3, true},
    {"DNOR_O_STP", AdoType::Single, 0, true},
    {"DNOR_O_CSP", AdoType::Currency, 8, true},
    {"DNOR_O_VSP", AdoType::Currency, 8, true},
    {"DNOR_O_FZV", AdoType::Single, 0, true},
    {"DNOR_USR", AdoType::VarWChar, 20, true},
    {"DNOR_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDNOR_130Ix[] = {{"DNOR_SIF", false, false}};

constexpr ColumnDef kDAOT_131[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DAOT_PAR", AdoType::VarWChar, 10, false},
    {"DAOT_SIF", AdoType::VarWChar, 10, false},
    {"DAOT_NAZ", AdoType::VarWChar, 80, true},
    {"DAOT_OPI", AdoType::VarWChar, 80, true},
    {"DAOT_ULI", AdoType::VarWChar, 80, true},
    {"DAOT_DRZ", AdoType::VarWChar, 3, true},
    {"DAOT_PTT", AdoType::VarWChar, 5, true},
    {"DAOT_MJE", AdoType::VarWChar, 40, true},
    {"DAOT_TEL", AdoType::VarWChar, 30, true},
    {"DAOT_FAX", AdoType::VarWChar, 30, true},
    {"DAOT_KOS", AdoType::VarWChar, 30, true},
    {"DAOT_LIN", AdoType::Integer, 0, true},
    {"DAOT_SZUP", AdoType::VarWChar, 40, true},
    {"DAOT_NZUP", AdoType::VarWChar, 40, true},
    {"DAOT_SOPC", AdoType::VarWChar, 40, true},
    {"DAOT_NOPC", AdoType::VarWChar, 40, true},
    {"DAOT_ERACUNPJ", AdoType::VarWChar, 20, true},
    {"DAOT_ERACUNGLN", AdoType::VarWChar, 20, true},
    {"DAOT_AKT", AdoType::SmallInt, 0, true},
    {"DAOT_USR", AdoType::VarWChar, 20, true},
    {"DAOT_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDAOT_131Ix[] = {{"DAOT_PAR+DAOT_SIF", false, false}};

constexpr ColumnDef kDCFG_132[] = {
    {"DCFG_SIF", AdoType::VarWChar, 10, false},
    {"DCFG_DRZ", AdoType::SmallInt, 0, true},
    {"DCFG_KOR", AdoType::Integer, 0, true},
    {"DCFG_VAL", AdoType::VarWChar, 3, true},
    {"DCFG_PPAMP", AdoType::SmallInt, 0, true},
    {"DCFG_PPPTB", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_RAV", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_UKOM", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_UMJT", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_UDEV", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_CUKON", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_APDVK", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_STOPA", AdoType::Currency, 0, true},
    {"DCFG_PDV_PSTOPA", AdoType::Currency, 0, true},
    {"DCFG_PDV_APRAC", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_URA1", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_URA2", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_URA3", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_URA4", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_IRA1", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_IRA2", AdoType::SmallInt, 0, true},
    {"DCFG_PDV_AKPII_IRA3", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_IZRZAL", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_NEGZAL", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PROMCIJUL", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PROMCIJIZ", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_MAT_DEFJED", AdoType::VarWChar, 4, true},
    {"DCFG_TRG_VEL_DEFJED", AdoType::VarWChar, 4, true},
    {"DCFG_TRG_MAL_DEFJED", AdoType::VarWChar, 4, true},
    {"DCFG_TRG_PART_ORDER", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_DART_ORDER", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_NA_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PR_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PRO_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_SER_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_MAT_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_VEL_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_MAL_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_OBR_MNUVIS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_SIZE", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ATRIB", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PAKIRANJE", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_SERBROJ", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ADDEAN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ADDKAT", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_VPN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PNP", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_DSR", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_MSR", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_AACIJ", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_VDCIJ", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_CIJPAR", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_AUUC", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_BRSIFADD_ART", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_UNAZ", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_OTPRAC", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_INTOTP", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_NABTOFIN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PROTOFIN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ISPTOFIN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PRINTLOCK", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_TRGFIN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ZIAKUA", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_LENSIFART", AdoType::Integer, 0, true},
    {"DCFG_TRG_LENSIFPAR", AdoType::Integer, 0, true},
    {"DCFG_TRG_BRSIFADD", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ART_SN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PAR_SN", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PAR_LIM", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PAR_RSUSTAV", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_BACKCOLOR_KOL", AdoType::Integer, 0, true},
    {"DCFG_TRG_BACKCOLOR_NC", AdoType::Integer, 0, true},
    {"DCFG_TRG_BACKCOLOR_CBP", AdoType::Integer, 0, true},
    {"DCFG_TRG_BACKCOLOR_CSP", AdoType::Integer, 0, true},
    {"DCFG_TRG_NDZT_1", AdoType::VarWChar, 40, true},
    {"DCFG_TRG_NDZT_2", AdoType::VarWChar, 40, true},
    {"DCFG_TRG_NDZT_3", AdoType::VarWChar, 40, true},
    {"DCFG_TRG_NDZT_4", AdoType::VarWChar, 40, true},
    {"DCFG_POS_POS", AdoType::SmallInt, 0, true},
    {"DCFG_POS_DPS", AdoType::Currency, 0, true},
    {"DCFG_POS_UPOZ", AdoType::SmallInt, 0, true},
    {"DCFG_POS_UNAZ", AdoType::SmallInt, 0, true},
    {"DCFG_POS_UKOL", AdoType::SmallInt, 0, true},
    {"DCFG_POS_UCSP", AdoType::SmallInt, 0, true},
    {"DCFG_POS_UVSP", AdoType::SmallInt, 0, true},
    {"DCFG_POS_UMSR", AdoType::SmallInt, 0, true},
    {"DCFG_POS_OMSR", AdoType::SmallInt, 0, true},
    {"DCFG_POS_AKFBL", AdoType::SmallInt, 0, true},
    {"DCFG_POS_KTFBL", AdoType::VarWChar, 8, true},
    {"DCFG_POS_ZBAZ", AdoType::SmallInt, 0, true},
    {"DCFG_POS_ZRR1", AdoType::SmallInt, 0, true},
    {"DCFG_POS_ZOVB", AdoType::SmallInt, 0, true},
    {"DCFG_POS_ZOZB", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BLR", AdoType::SmallInt, 0, true},
    {"DCFG_POS_ZIZRN", AdoType::SmallInt, 0, true},
    {"DCFG_POS_ZBZRN", AdoType::SmallInt, 0, true},
    {"DCFG_OD_NOP", AdoType::SmallInt, 0, true},
    {"DCFG_OD_AMR", AdoType::SmallInt, 0, true},
    {"DCFG_OD_UBP", AdoType::SmallInt, 0, true},
    {"DCFG_OD_HARAC", AdoType::SmallInt, 0, true},
    {"DCFG_OD_HANZP", AdoType::VarWChar, 20, true},
    {"DCFG_PN_RELACIJA", AdoType::SmallInt, 0, true},
    {"DCFG_PN_OBRAZAC", AdoType::SmallInt, 0, true},
    {"DCFG_PN_IRB", AdoType::SmallInt, 0, true},
    {"DCFG_FIRMA_NAZ", AdoType::VarWChar, 80, true},
    {"DCFG_FIRMA_OPI", AdoType::VarWChar, 80, true},
    {"DCFG_FIRMA_ULI", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_DRZ", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_PTT", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_MJE", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_TEL", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_FAX", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_BAN", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_RAC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_BIC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_IBAN", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_OIB", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_PDVID", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_MBR", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_MAIL", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_WEB", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SDJ", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_NDJ", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SPU", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_NPU", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SIPU", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_NIPU", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_IMEOBV", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_PREOBV", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SZUP", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_NZUP", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SOPC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_NOPC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_SVLA", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_IDENT", AdoType::VarWChar, 1, true},
    {"DCFG_FIRMA_OPOD", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_ORAC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_PDV", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_GOD", AdoType::VarWChar, 4, true},
    {"DCFG_FIRMA_ROD", AdoType::VarWChar, 10, true},
    {"DCFG_FIRMA_RDO", AdoType::VarWChar, 10, true},
    {"DCFG_FIRMA_ULC", AdoType::VarWChar, 40, true},
    {"DCFG_FIRMA_KBR", AdoType::VarWChar, 40, true},
    {"DCFG_RSMOBR_VROBV", AdoType::VarWChar, 2, true},
    {"DCFG_RSMOBR_VROBR", AdoType::VarWChar, 2, true},
    {"DCFG_OOSOBA_OIB", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_MBR", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_NAZ", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_ADR", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_IME", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_PRE", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_PTEL", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_STEL", AdoType::VarWChar, 40, true},
    {"DCFG_OOSOBA_EMAIL", AdoType::VarWChar, 40, true},
    {"DCFG_ODOPAR_RBR", AdoType::VarWChar, 7, true},
    {"DCFG_TRG_A01", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A02", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A03", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A04", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A05", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A06", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A07", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_A08", AdoType::VarWChar, 20, true},
    {"DCFG_FIN_POKSR", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_CURAC", AdoType::SmallInt, 0, true},
    {"DCFG_SER_JED", AdoType::VarWChar, 4, true},
    {"DCFG_SER_PAU", AdoType::Currency, 0, true},
    {"DCFG_SER_VNS", AdoType::Currency, 0, true},
    {"DCFG_PDV_RACFINPDV", AdoType::SmallInt, 0, true},
    {"DCFG_OIB", AdoType::SmallInt, 0, true},
    {"DCFG_VER", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_ADDVPS", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_VIM", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_VCSP", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_BRDECMJE", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_NAPLATARAC", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_KUR_P05", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KUR_P10", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KUR_P13", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KUR_P22", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KUR_P23", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KUR_P25", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P05", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P10", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P13", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P22", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P23", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_KIR_P25", AdoType::VarWChar, 80, true},
    {"DCFG_FIN_FOST_SORT", AdoType::SmallInt, 0, true},
    {"DCFG_OD_ERV", AdoType::SmallInt, 0, true},
    {"DCFG_KPI_UKON", AdoType::SmallInt, 0, true},
    {"DCFG_KPI_KPID", AdoType::SmallInt, 0, true},
    {"DCFG_KPI_BRBI", AdoType::SmallInt, 0, true},
    {"DCFG_KPI_UNO", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_ZUIAUPI", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_UPGR", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_UPPG", AdoType::SmallInt, 0, true},
    {"DCFG_POS_IIVNR", AdoType::SmallInt, 0, true},
    {"DCFG_POS_IRRSART", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_TIPSIFART", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BT1", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BT1CAP", AdoType::VarWChar, 20, true},
    {"DCFG_POS_BT2", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BT2CAP", AdoType::VarWChar, 20, true},
    {"DCFG_POS_BT3", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BT3CAP", AdoType::VarWChar, 20, true},
    {"DCFG_POS_BT4", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BT4CAP", AdoType::VarWChar, 20, true},
    {"DCFG_POS_ZBNIR", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BTFONTNAME", AdoType::VarWChar, 20, true},
    {"DCFG_POS_BTFONTSIZE", AdoType::Integer, 0, true},
    {"DCFG_POS_BTFONTBOLD", AdoType::SmallInt, 0, true},
    {"DCFG_POS_BTSHOWPRICE", AdoType::SmallInt, 0, true},
    {"DCFG_POS_OPNNZD", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_PAR_OIB", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_MNI_ISP", AdoType::VarWChar, 3, true},
    {"DCFG_FIN_MNI_DOB", AdoType::VarWChar, 8, true},
    {"DCFG_FIN_MNI_KUP", AdoType::VarWChar, 8, true},
    {"DCFG_FIN_MNI_ZRN", AdoType::VarWChar, 8, true},
    {"DCFG_TRG_KOMISIJA", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_TIPSIFPAR", AdoType::SmallInt, 0, true},
    {"DCFG_OD_NIRSNLP", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_UPICTURE", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_USSR", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_KOMADI", AdoType::SmallInt, 0, true},
    {"DCFG_OD_PRIURSM", AdoType::SmallInt, 0, true},
    {"DCFG_TRG_APRINT", AdoType::SmallInt, 0, true},
    {"DCFG_NZP_IBAN", AdoType::SmallInt, 0, true},
    {"DCFG_FIN_UKAL", AdoType::SmallInt, 0, true},
    {"DCFG_FIS_FIS", AdoType::SmallInt, 0, true},
    {"DCFG_FIS_CIS_PURL", AdoType::VarWChar, 160, true},
    {"DCFG_FIS_CIS_MANUAL", AdoType::SmallInt, 0, true},
    {"DCFG_FIS_FIS20", AdoType::SmallInt, 0, true},
    {"DCFG_FIS_CIS20_PURL", AdoType::VarWChar, 160, true},
    {"DCFG_POSLSUB_IND", AdoType::SmallInt, 0, true},
    {"DCFG_POSLSUB_OIB", AdoType::VarWChar, 40, true},
    {"DCFG_POSLSUB_NAZ", AdoType::VarWChar, 40, true},
    {"DCFG_POSLSUB_IME", AdoType::VarWChar, 40, true},
    {"DCFG_POSLSUB_PRE", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_IND", AdoType::SmallInt, 0, true},
    {"DCFG_PORZAST_OIB", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_NAZ", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_IME", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_PRE", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_PTT", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_MJE", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_ULC", AdoType::VarWChar, 40, true},
    {"DCFG_PORZAST_KBR", AdoType::VarWChar, 40, true},
    {"DCFG_TRG_KEUB", AdoType::SmallInt, 0, true},
    {"DCFG_FIRMA_SOBVL", AdoType::VarWChar, 1, true},
    {"DCFG_FIRMA_NOBVL", AdoType::VarWChar, 20, true},
    {"DCFG_TRG_MINSIFPAR", AdoType::VarWChar, 10, true},
    {"DCFG_TRG_MAXSIFPAR", AdoType::VarWChar, 10, true},
};

constexpr IndexDef kDCFG_132Ix[] = {{"DCFG_SIF", false, false}};

constexpr ColumnDef kDPPP_133[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPPP_TIP", AdoType::VarWChar, 1, false},
    {"DPPP_JED_TIP", AdoType::SmallInt, 0, true},
    {"DPPP_JED", AdoType::VarWChar, 4, false},
    {"DPPP_ISP_TIP", AdoType::SmallInt, 0, true},
    {"DPPP_ISP", AdoType::VarWChar, 3, true},
    {"DPPP_RBR_TIP", AdoType::SmallInt, 0, true},
    {"DPPP_ODRBR", AdoType::Single, 0, true},
    {"DPPP_DORBR", AdoType::Single, 0, true},
    {"DPPP_DAT_TIP", AdoType::SmallInt, 0, true},
    {"DPPP_ODDAT", kDate, 0, true},
    {"DPPP_DODAT", kDate, 0, true},
    {"DPPP_FISP", AdoType::SmallInt, 0, true},
    {"DPPP_DART", AdoType::SmallInt, 0, true},
    {"DPPP_DART_GRU", AdoType::VarWChar, 10, true},
    {"DPPP_DCIJ", AdoType::SmallInt, 0, true},
    {"DPPP_DCIJ_GRU", AdoType::VarWChar, 10, true},
    {"DPPP_DIMG", AdoType::SmallInt, 0, true},
    {"DPPP_PART", AdoType::SmallInt, 0, true},
    {"DPPP_PART_GRU", AdoType::VarWChar, 10, true},
    {"DPPP_AKT", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kDPPP_133Ix[] = {{"DPPP_JED", false, false}};

constexpr ColumnDef kECIJ_134[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ECIJ_SART", AdoType::VarWChar, 60, false},
    {"ECIJ_NART", AdoType::VarWChar, 60, true},
    {"ECIJ_JART", AdoType::VarWChar, 60, true},
    {"ECIJ_BISP", AdoType::VarWChar, 60, true},
    {"ECIJ_DISP", AdoType::VarWChar, 60, true},
    {"ECIJ_CART", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_SIF", AdoType::VarWChar, 25, true},
    {"ECIJ_DART_NAZ", AdoType::VarWChar, 120, true},
    {"ECIJ_DART_JM", AdoType::VarWChar, 4, true},
    {"ECIJ_DART_2SJM", AdoType::VarWChar, 4, true},
    {"ECIJ_DART_2KJM", AdoType::Single, 0, true},
    {"ECIJ_DART_GRU", AdoType::VarWChar, 10, true},
    {"ECIJ_DART_EAN", AdoType::VarWChar, 20, true},
    {"ECIJ_DART_BCX", AdoType::LongVarBinary, 0, true},
    {"ECIJ_DART_KAT", AdoType::VarWChar, 80, true},
    {"ECIJ_DART_NART", AdoType::VarWChar, 120, true},
    {"ECIJ_DART_NPRO", AdoType::VarWChar, 120, true},
    {"ECIJ_DART_ZPOR", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_ZUVO", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_NUV1", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_NUV2", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_NUV3", AdoType::VarWChar, 60, true},
    {"ECIJ_DART_VPN", AdoType::SmallInt, 0, true},
    {"ECIJ_DART_LOK", AdoType::VarWChar, 20, true},
    {"ECIJ_DART_WEBTXT", AdoType::LongVarWChar, 800, true},
    {"ECIJ_DART_TEZINA", AdoType::Single, 0, true},
    {"ECIJ_DART_CUVAL", AdoType::SmallInt, 0, true},
    {"ECIJ_DCIJ_ISP", AdoType::VarWChar, 3, true},
    {"ECIJ_DCIJ_RBR", AdoType::Single, 0, true},
    {"ECIJ_DCIJ_POZ", AdoType::Single, 0, true},
    {"ECIJ_DCIJ_DAT", kDate, 0, true},
    {"ECIJ_DCIJ_POR", AdoType::VarWChar, 3, true},
    {"ECIJ_DCIJ_STP", AdoType::Single, 0, true},
    {"ECIJ_DCIJ_KOL", AdoType::Single, 0, true},
    {"ECIJ_DCIJ_NC", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_CBP", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_CPN", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_CSP", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_NEW", AdoType::SmallInt, 0, true},
    {"ECIJ_DCIJ_OLD_CBP", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_OLD_CSP", AdoType::Currency, 0, true},
    {"ECIJ_DCIJ_VALUTA", AdoType::VarWChar, 3, true},
    {"ECIJ_PDOK_NART", AdoType::LongVarWChar, 800, true},
    {"ECIJ_PDOK_KOL", AdoType::Single, 0, true},
    {"ECIJ_PDOK_MPC", AdoType::Currency, 0, true},
    {"ECIJ_PDOK_MPR", AdoType::Single, 0, true},
    {"ECIJ_PDOK_20250502_MPC", AdoType::Currency, 0, true},
    {"ECIJ_KOL", AdoType::Single, 0, true},
    {"ECIJ_PERIODINDEURO", AdoType::SmallInt, 0, true},
    {"ECIJ_PERIODINDEURO_TECAJ", AdoType::VarWChar, 40, true},
    {"ECIJ_PERIODINDEURO_VALUTA", AdoType::VarWChar, 3, true},
    {"ECIJ_PERIODINDEURO_IZNOS", AdoType::Currency, 0, true},
    {"ECIJ_AKT", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kECIJ_134Ix[] = {{"ECIJ_SART", false, false}};

constexpr ColumnDef kEDEK_135[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"EDEK_NART", AdoType::VarWChar, 120, true},
    {"EDEK_NPRO", AdoType::VarWChar, 120, true},
    {"EDEK_ZPOR", AdoType::VarWChar, 60, true},
    {"EDEK_ZUVO", AdoType::VarWChar, 60, true},
    {"EDEK_NUV1", AdoType::VarWChar, 60, true},
    {"EDEK_NUV2", AdoType::VarWChar, 60, true},
    {"EDEK_NUV3", AdoType::VarWChar, 60, true},
    {"EDEK_DART_SIF", AdoType::VarWChar, 25, true},
    {"EDEK_DART_NAZ", AdoType::VarWChar, 120, true},
    {"EDEK_DART_JM", AdoType::VarWChar, 4, true},
    {"EDEK_DART_GRU", AdoType::VarWChar, 10, true},
    {"EDEK_DART_EAN", AdoType::VarWChar, 20, true},
    {"EDEK_DART_KAT", AdoType::VarWChar, 80, true},
    {"EDEK_DART_BCX", AdoType::LongVarBinary, 0, true},
    {"EDEK_DART_JED", AdoType::VarWChar, 4, true},
    {"EDEK_DART_ISP", AdoType::VarWChar, 3, true},
    {"EDEK_DART_RBR", AdoType::Single, 0, true},
    {"EDEK_DART_POZ", AdoType::Single, 0, true},
    {"EDEK_DART_DAT", kDate, 0, true},
    {"EDEK_DART_CBP", AdoType::Currency, 0, true},
    {"EDEK_DART_CSP", AdoType::Currency, 0, true},
    {"EDEK_DART_OLD_CBP", AdoType::Currency, 0, true},
    {"EDEK_DART_OLD_CSP", AdoType::Currency, 0, true},
    {"EDEK_KOL", AdoType::Single, 0, true},
    {"EDEK_DART_EDL1", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL2", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL3", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL4", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL5", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL6", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL7", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL8", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL9", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDL0", AdoType::VarWChar, 20, true},
    {"EDEK_DART_EDT1", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT2", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT3", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT4", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT5", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT6", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT7", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT8", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT9", AdoType::VarWChar, 60, true},
    {"EDEK_DART_EDT0", AdoType::VarWChar, 60, true},
    {"EDEK_DART_LOK", AdoType::VarWChar, 20, true},
    {"EDEK_DART_KOL", AdoType::Single, 0, true},
    {"EDEK_DART_WEBTXT", AdoType::LongVarWChar, 800, true},
    {"EDEK_DART_TEZINA", AdoType::Single, 0, true},
    {"EDEK_PERIODINDEURO", AdoType::SmallInt, 0, true},
    {"EDEK_PERIODINDEURO_TECAJ", AdoType::VarWChar, 40, true},
    {"EDEK_PERIODINDEURO_VALUTA", AdoType::VarWChar, 3, true},
    {"EDEK_PERIODINDEURO_IZNOS", AdoType::Currency, 0, true},
    {"EDEK_AKT", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kEDEK_135Ix[] = {{"EDEK_NART", false, false}};

constexpr ColumnDef kENAL_136[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ENAL_LINE1", AdoType::VarWChar, 60, false},
    {"ENAL_LINE2", AdoType::VarWChar, 60, true},
    {"ENAL_LINE3", AdoType::VarWChar, 60, true},
    {"ENAL_LINE4", AdoType::VarWChar, 60, true},
    {"ENAL_LINE5", AdoType::VarWChar, 60, true},
    {"ENAL_LINE6", AdoType::VarWChar, 60, true},
    {"ENAL_LINE7", AdoType::VarWChar, 60, true},
    {"ENAL_LINE8", AdoType::VarWChar, 60, true},
};

constexpr IndexDef kENAL_136Ix[] = {{"ENAL_LINE1", false, false}};

constexpr ColumnDef kDLIN_137[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DLIN_SIF", AdoType::VarWChar, 4, false},
    {"DLIN_NAZ", AdoType::VarWChar, 60, true},
    {"DLIN_AKT", AdoType::SmallInt, 0, true},
    {"DLIN_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDLIN_137Ix[] = {{"DLIN_SIF", true, true}};

constexpr ColumnDef kDBIL_138[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DBIL_SIF", AdoType::VarWChar, 40, false},
    {"DBIL_DAT", kDate, 0, true},
    {"DBIL_PAR", AdoType::VarWChar, 40, true},
    {"DBIL_NPAR", AdoType::VarWChar, 80, true},
    {"DBIL_MTXT", AdoType::LongVarWChar, 800, true},
    {"DBIL_AKT", AdoType::SmallInt, 0, true},
    {"DBIL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDBIL_138Ix[] = {{"DBIL_SIF", false, false}};

constexpr ColumnDef kDEAN_139[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DEAN_ART", AdoType::VarWChar, 25, false},
    {"DEAN_EAN", AdoType::VarWChar, 20, true},
    {"DEAN_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDEAN_139Ix[] = {{"DEAN_ART+DEAN_EAN", false, false}};

constexpr ColumnDef kDJMJ_140[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DJMJ_SIF", AdoType::VarWChar, 4, false},
    {"DJMJ_NAZ", AdoType::VarWChar, 40, true},
    {"DJMJ_SEU", AdoType::VarWChar, 4, true},
    {"DJMJ_NEU", AdoType::VarWChar, 40, true},
    {"DJMJ_INT", AdoType::SmallInt, 0, true},
    {"DJMJ_ERACUN", AdoType::SmallInt, 0, true},
    {"DJMJ_ERACUNTIP", AdoType::VarWChar, 3, true},
    {"DJMJ_AKT", AdoType::SmallInt, 0, true},
    {"DJMJ_USR", AdoType::VarWChar, 20, true},
    {"DJMJ_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDJMJ_140Ix[] = {{"DJMJ_SIF", true, true}};

constexpr ColumnDef kDUGO_141[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DUGO_SIF", AdoType::VarWChar, 20, false},
    {"DUGO_NAZ", AdoType::VarWChar, 40, true},
    {"DUGO_GRU", AdoType::VarWChar, 20, true},
    {"DUGO_PAR", AdoType::VarWChar, 10, true},
    {"DUGO_NPAR", AdoType::VarWChar, 80, true},
    {"DUGO_ART", AdoType::VarWChar, 25, true},
    {"DUGO_GM", AdoType::VarWChar, 6, true},
    {"DUGO_DDOS", kDate, 0, true},
    {"DUGO_BMJE", AdoType::Integer, 0, true},
    {"DUGO_DAT", kDate, 0, true},
    {"DUGO_NART", AdoType::LongVarWChar, 800, true},
    {"DUGO_JART", AdoType::VarWChar, 10, true},
    {"DUGO_POR", AdoType::VarWChar, 3, true},
    {"DUGO_STP", AdoType::Single, 0, true},
    {"DUGO_KOL", AdoType::Single, 0, true},
    {"DUGO_CBP", AdoType::Currency, 0, true},
    {"DUGO_VBP", AdoType::Currency, 0, true},
    {"DUGO_CSP", AdoType::Currency, 0, true},
    {"DUGO_VSP", AdoType::Currency, 0, true},
    {"DUGO_OVAL", AdoType::VarWChar, 3, true},
    {"DUGO_RAC", AdoType::VarWChar, 20, true},
    {"DUGO_SEL", AdoType::SmallInt, 0, true},
    {"DUGO_AKT", AdoType::SmallInt, 0, true},
    {"DUGO_USR", AdoType::VarWChar, 20, true},
    {"DUGO_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDUGO_141Ix[] = {{"DUGO_SIF", true, true}};

constexpr ColumnDef kDCZP_142[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DCZP_PAR", AdoType::VarWChar, 10, false},
    {"DCZP_ART", AdoType::VarWChar, 25, false},
    {"DCZP_ISP", AdoType::VarWChar, 3, true},
    {"DCZP_RBR", AdoType::Integer, 6, true},
    {"DCZP_DAT", kDate, 0, true},
    {"DCZP_POR", AdoType::VarWChar, 3, true},
    {"DCZP_STP", AdoType::Single, 0, true},
    {"DCZP_ZAL", AdoType::Single, 0, true},
    {"DCZP_BFC", AdoType::Currency, 8, true},
    {"DCZP_NFC", AdoType::Currency, 8, true},
    {"DCZP_NC", AdoType::Currency, 8, true},
    {"DCZP_CBP", AdoType::Currency, 8, true},
    {"DCZP_CPN", AdoType::Currency, 8, true},
    {"DCZP_CSP", AdoType::Currency, 8, true},
    {"DCZP_SR", AdoType::Single, 0, true},
    {"DCZP_SSR", AdoType::Single, 0, true},
    {"DCZP_CBPV", AdoType::Currency, 8, true},
    {"DCZP_AKCIJA", AdoType::SmallInt, 0, true},
    {"DCZP_A_OD", kDate, 0, true},
    {"DCZP_A_DO", kDate, 0, true},
    {"DCZP_A_CBP", AdoType::Currency, 8, true},
    {"DCZP_A_CPN", AdoType::Currency, 8, true},
    {"DCZP_A_CSP", AdoType::Currency, 8, true},
    {"DCZP_A_SR", AdoType::Single, 0, true},
    {"DCZP_A_SSR", AdoType::Single, 0, true},
    {"DCZP_A_CBPV", AdoType::Currency, 8, true},
    {"DCZP_ZPOR", AdoType::VarWChar, 60, true},
    {"DCZP_VFR", AdoType::VarWChar, 1, true},
    {"DCZP_AKT", AdoType::SmallInt, 0, true},
    {"DCZP_USR", AdoType::VarWChar, 20, true},
    {"DCZP_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDCZP_142Ix[] = {{"DCZP_PAR+DCZP_ART", true, true}};

constexpr ColumnDef kTBMP_143[] = {
    {"TBMP_SIF", AdoType::SmallInt, 0, false},
    {"TBMP_AOP", AdoType::VarWChar, 3, false},
    {"TBMP_TIP", AdoType::SmallInt, 0, true},
    {"TBMP_NAZ", AdoType::LongVarWChar, 320, true},
    {"TBMP_KON", AdoType::LongVarWChar, 320, true},
    {"TBMP_IPG", AdoType::Currency, 8, true},
    {"TBMP_ITG", AdoType::Currency, 8, true},
};

constexpr IndexDef kTBMP_143Ix[] = {{"TBMP_SIF", true, true}};

constexpr ColumnDef kDVTL_144[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DVTL_OZN", AdoType::VarWChar, 3, false},
    {"DVTL_DAT", kDate, 0, true},
    {"DVTL_TEC", AdoType::Single, 0, true},
    {"DVTL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDVTL_144Ix[] = {{"DVTL_OZN+DVTL_DAT", false, false}};

constexpr ColumnDef kDKEY_145[] = {
    {"DKEY_SIF", AdoType::VarWChar, 10, false},
    {"DKEY_TXT", AdoType::VarWChar, 120, true},
    {"DKEY_ART", AdoType::VarWChar, 25, true},
    {"DKEY_BCK", AdoType::Integer, 0, true},
    {"DKEY_KOL", AdoType::Single, 0, true},
};

constexpr IndexDef kDKEY_145Ix[] = {{"DKEY_SIF", false, false}};

constexpr ColumnDef kTRDG_146[] = {
    {"TRDG_SIF", AdoType::SmallInt, 0, false},
    {"TRDG_AOP", AdoType::VarWChar, 3, false},
    {"TRDG_TIP", AdoType::SmallInt, 0, true},
    {"TRDG_NAZ", AdoType::LongVarWChar, 320, true},
    {"TRDG_KON", AdoType::LongVarWChar, 320, true},
    {"TRDG_IPG", AdoType::Currency, 8, true},
    {"TRDG_ITG", AdoType::Currency, 8, true},
};

constexpr IndexDef kTRDG_146Ix[] = {{"TRDG_SIF", true, true}};

constexpr ColumnDef kDRZP_147[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRZP_PAR", AdoType::VarWChar, 10, false},
    {"DRZP_GIA", AdoType::VarWChar, 1, false},
    {"DRZP_SIF", AdoType::VarWChar, 25, false},
    {"DRZP_NAZ", AdoType::VarWChar, 80, true},
    {"DRZP_DAT", kDate, 0, true},
    {"DRZP_SR", AdoType::Single, 0, true},
    {"DRZP_SSR", AdoType::Single, 0, true},
    {"DRZP_AKT", AdoType::SmallInt, 0, true},
    {"DRZP_USR", AdoType::VarWChar, 20, true},
    {"DRZP_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRZP_147Ix[] = {{"DRZP_PAR+DRZP_SIF", true, true}};

constexpr ColumnDef kDKAT_148[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DKAT_ART", AdoType::VarWChar, 25, false},
    {"DKAT_KAT", AdoType::VarWChar, 100, true},
    {"DKAT_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDKAT_148Ix[] = {{"DKAT_ART+DKAT_KAT", false, false}};

constexpr ColumnDef kDSTO_149[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DSTO_SIF", AdoType::VarWChar, 10, false},
    {"DSTO_PRS", AdoType::VarWChar, 4, false},
    {"DSTO_ROW", AdoType::Single, 0, true},
    {"DSTO_COL", AdoType::Single, 0, true},
    {"DSTO_IZN", AdoType::Currency, 0, true},
    {"DSTO_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDSTO_149Ix[] = {{"DSTO_SIF", true, true}};

constexpr ColumnDef kDPGR_150[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPGR_SIF", AdoType::VarWChar, 10, false},
    {"DPGR_NAZ", AdoType::VarWChar, 80, true},
    {"DPGR_AKT", AdoType::SmallInt, 0, true},
    {"DPGR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPGR_150Ix[] = {{"DPGR_SIF", true, true}};

constexpr ColumnDef kGSTS_151[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GSTS_SIF", AdoType::VarWChar, 4, false},
    {"GSTS_NAZ", AdoType::VarWChar, 40, true},
    {"GSTS_ULI", AdoType::VarWChar, 40, true},
    {"GSTS_DRZ", AdoType::VarWChar, 3, true},
    {"GSTS_PTT", AdoType::VarWChar, 5, true},
    {"GSTS_MJE", AdoType::VarWChar, 40, true},
    {"GSTS_TEL", AdoType::VarWChar, 40, true},
    {"GSTS_AKT", AdoType::SmallInt, 0, true},
    {"GSTS_USR", AdoType::VarWChar, 20, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kGSTS_151Ix[] = {{"GSTS_SIF", true, true}};

constexpr ColumnDef kGSTG_152[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GSTG_SIF", AdoType::VarWChar, 1, false},
    {"GSTG_NAZ", AdoType::VarWChar, 40, true},
    {"GSTG_FKT", AdoType::SmallInt, 0, true},
    {"GSTG_BCK", AdoType::Integer, 0, true},
    {"GSTG_AKT", AdoType::SmallInt, 0, true},
    {"GSTG_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGSTG_152Ix[] = {{"GSTG_SIF", true, true}};

constexpr ColumnDef kGSTT_153[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GSTT_SIF", AdoType::VarWChar, 10, false},
    {"GSTT_NAZ", AdoType::VarWChar, 40, true},
    {"GSTT_AKT", AdoType::SmallInt, 0, true},
    {"GSTT_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGSTT_153Ix[] = {{"GSTT_SIF", true, true}};

constexpr ColumnDef kGSST_154[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GSST_SIF", AdoType::VarWChar, 4, false},
    {"GSST_NAZ", AdoType::VarWChar, 80, true},
    {"GSST_ULI", AdoType::VarWChar, 80, true},
    {"GSST_DRZ", AdoType::VarWChar, 3, true},
    {"GSST_PTT", AdoType::VarWChar, 5, true},
    {"GSST_MJE", AdoType::VarWChar, 40, true},
    {"GSST_TEL", AdoType::VarWChar, 40, true},
    {"GSST_FAX", AdoType::VarWChar, 40, true},
    {"GSST_EMA", AdoType::VarWChar, 40, true},
    {"GSST_MBG", AdoType::VarWChar, 40, true},
    {"GSST_SRB", AdoType::VarWChar, 40, true},
    {"GSST_OIB", AdoType::VarWChar, 20, true},
    {"GSST_DROD", kDate, 0, true},
    {"GSST_BOI", AdoType::VarWChar, 20, true},
    {"GSST_IBAN", AdoType::VarWChar, 0, true},
    {"GSST_OPCPRE", AdoType::VarWChar, 3, true},
    {"GSST_AKT", AdoType::SmallInt, 0, true},
    {"GSST_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGSST_154Ix[] = {{"GSST_SIF", true, true}};

constexpr ColumnDef kDLOK_155[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DLOK_SIF", AdoType::VarWChar, 20, false},
    {"DLOK_NAZ", AdoType::VarWChar, 40, true},
    {"DLOK_AKT", AdoType::SmallInt, 0, true},
    {"DLOK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDLOK_155Ix[] = {{"DLOK_SIF", true, true}};

constexpr ColumnDef kDZSK_156[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZSK_SIF", AdoType::VarWChar, 20, false},
    {"DZSK_NAZ", AdoType::VarWChar, 40, true},
    {"DZSK_FZGP_ISP", AdoType::VarWChar, 3, true},
    {"DZSK_FZGP_TXT", AdoType::VarWChar, 40, true},
    {"DZSK_AKT", AdoType::SmallInt, 0, true},
    {"DZSK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDZSK_156Ix[] = {{"DZSK_SIF", true, true}};

constexpr ColumnDef kDPSK_157[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPSK_SIF", AdoType::VarWChar, 20, false},
    {"DPSK_POZ", AdoType::Integer, 6, true},
    {"DPSK_VPR", AdoType::SmallInt, 0, true},
    {"DPSK_KON", AdoType::VarWChar, 8, true},
    {"DPSK_ANS", AdoType::VarWChar, 10, true},
    {"DPSK_NKON", AdoType::VarWChar, 120, true},
    {"DPSK_TXT", AdoType::VarWChar, 40, true},
    {"DPSK_SIZN", AdoType::SmallInt, 0, true},
    {"DPSK_TIZN", AdoType::SmallInt, 0, true},
    {"DPSK_KIZN", AdoType::Single, 0, true},
    {"DPSK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPSK_157Ix[] = {{"DPSK_SIF", false, false}};

constexpr ColumnDef kDRTG_158[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRTG_SIF", AdoType::SmallInt, 0, false},
    {"DRTG_DOD", AdoType::Single, 0, true},
    {"DRTG_DDO", AdoType::Single, 0, true},
    {"DRTG_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRTG_158Ix[] = {{"DRTG_SIF", true, true}};

constexpr ColumnDef kDPRS_159[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPRS_SIF", AdoType::VarWChar, 4, false},
    {"DPRS_NAZ", AdoType::VarWChar, 40, true},
    {"DPRS_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPRS_159Ix[] = {{"DPRS_SIF", true, true}};

constexpr ColumnDef kDPPG_160[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPPG_SIF", AdoType::VarWChar, 10, false},
    {"DPPG_NAZ", AdoType::VarWChar, 80, true},
    {"DPPG_AKT", AdoType::SmallInt, 0, true},
    {"DPPG_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDPPG_160Ix[] = {{"DPPG_SIF", true, true}};

constexpr ColumnDef kDWKA_161[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWKA_SIF", AdoType::VarWChar, 20, true},
    {"DWKA_NAZ", AdoType::VarWChar, 120, true},
    {"DWKA_ROD", AdoType::VarWChar, 20, true},
    {"DWKA_NIVO", AdoType::Integer, 0, true},
    {"DWKA_PICTURE", AdoType::VarWChar, 120, true},
    {"DWKA_WEBORDER", AdoType::Integer, 0, true},
    {"DWKA_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DWKA_WEBID", AdoType::Integer, 0, true},
    {"DWKA_AKT", AdoType::SmallInt, 0, true},
    {"DWKA_USR", AdoType::VarWChar, 20, true},
    {"DWKA_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWKA_161Ix[] = {{"DWKA_SIF", true, true}};

constexpr ColumnDef kDKPR_162[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DKPR_SIF", AdoType::VarWChar, 10, false},
    {"DKPR_NAZ", AdoType::VarWChar, 80, true},
    {"DKPR_PAR", AdoType::VarWChar, 10, true},
    {"DKPR_NPAR", AdoType::VarWChar, 80, true},
    {"DKPR_TIP", AdoType::SmallInt, 0, true},
    {"DKPR_NAP", AdoType::VarWChar, 255, true},
    {"DKPR_AKT", AdoType::SmallInt, 0, true},
    {"DKPR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDKPR_162Ix[] = {{"DKPR_SIF", true, true}};

constexpr ColumnDef kFANA_163[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"FANA_SIF", AdoType::SmallInt, 0, false},
    {"FANA_NAZ", AdoType::VarWChar, 40, true},
    {"FANA_AKT", AdoType::SmallInt, 0, true},
    {"FANA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kFANA_163Ix[] = {{"FANA_SIF", true, true}};

constexpr ColumnDef kFANS_164[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"FANS_ANA", AdoType::SmallInt, 0, false},
    {"FANS_SIF", AdoType::VarWChar, 10, false},
    {"FANS_NAZ", AdoType::VarWChar, 40, true},
    {"FANS_AKT", AdoType::SmallInt, 0, true},
    {"FANS_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kFANS_164Ix[] = {{"FANS_ANA+FANS_SIF", true, true}};

// The file passwords are kept in the protected form of the company key, which needs
// more room than the passwords themselves.
constexpr ColumnDef kCERT_165[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"CERT_FPC_STORE", AdoType::SmallInt, 0, true},
    {"CERT_FPC_FILENAME", AdoType::VarWChar, 240, true},
    {"CERT_FPC_FILEKEY", AdoType::VarWChar, 250, true},
    {"CERT_FPC_SUBJECT", AdoType::VarWChar, 80, true},
    {"CERT_FPC_SUBJECTNAME", AdoType::VarWChar, 240, true},
    {"CERT_FPC_SUBJECTNAME_OIB", AdoType::VarWChar, 11, true},
    {"CERT_FPC_ISSUER", AdoType::VarWChar, 80, true},
    {"CERT_FPC_ISSUERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FPC_VALIDTODATE", kDate, 0, true},
    {"CERT_FPC_HASPRIVATEKEY", AdoType::SmallInt, 0, true},
    {"CERT_FPC_PRIVATEKEY_CONTAINERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FPC_PRIVATEKEY_UNIQUECONTAINERNAME", AdoType::LongVarWChar, 800, true},
    {"CERT_FPC_X509CERTIFICATE", AdoType::LongVarWChar, 800, true},
    {"CERT_FPC_SERIALNUMBER", AdoType::VarWChar, 80, true},
    {"CERT_FPC20_STORE", AdoType::SmallInt, 0, true},
    {"CERT_FPC20_FILENAME", AdoType::VarWChar, 240, true},
    {"CERT_FPC20_FILEKEY", AdoType::VarWChar, 250, true},
    {"CERT_FPC20_SUBJECT", AdoType::VarWChar, 80, true},
    {"CERT_FPC20_SUBJECTNAME", AdoType::VarWChar, 240, true},
    {"CERT_FPC20_SUBJECTNAME_OIB", AdoType::VarWChar, 11, true},
    {"CERT_FPC20_ISSUER", AdoType::VarWChar, 80, true},
    {"CERT_FPC20_ISSUERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FPC20_VALIDTODATE", kDate, 0, true},
    {"CERT_FPC20_HASPRIVATEKEY", AdoType::SmallInt, 0, true},
    {"CERT_FPC20_PRIVATEKEY_CONTAINERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FPC20_PRIVATEKEY_UNIQUECONTAINERNAME", AdoType::LongVarWChar, 800, true},
    {"CERT_FPC20_X509CERTIFICATE", AdoType::LongVarWChar, 800, true},
    {"CERT_FPC20_SERIALNUMBER", AdoType::VarWChar, 80, true},
    {"CERT_APL_STORE", AdoType::SmallInt, 0, true},
    {"CERT_APL_FILENAME", AdoType::VarWChar, 240, true},
    {"CERT_APL_FILEKEY", AdoType::VarWChar, 250, true},
    {"CERT_APL_SUBJECT", AdoType::VarWChar, 80, true},
    {"CERT_APL_SUBJECTNAME", AdoType::VarWChar, 80, true},
    {"CERT_APL_SUBJECTNAME_OIB", AdoType::VarWChar, 11, true},
    {"CERT_APL_ISSUER", AdoType::VarWChar, 80, true},
    {"CERT_APL_ISSUERNAME", AdoType::VarWChar, 80, true},
    {"CERT_APL_VALIDTODATE", kDate, 0, true},
    {"CERT_APL_HASPRIVATEKEY", AdoType::SmallInt, 0, true},
    {"CERT_APL_PRIVATEKEY_CONTAINERNAME", AdoType::VarWChar, 80, true},
    {"CERT_APL_PRIVATEKEY_UNIQUECONTAINERNAME", AdoType::LongVarWChar, 800, true},
    {"CERT_APL_X509CERTIFICATE", AdoType::LongVarWChar, 800, true},
    {"CERT_APL_SERIALNUMBER", AdoType::VarWChar, 80, true},
    {"CERT_FINA_STORE", AdoType::SmallInt, 0, true},
    {"CERT_FINA_FILENAME", AdoType::VarWChar, 240, true},
    {"CERT_FINA_FILEKEY", AdoType::VarWChar, 250, true},
    {"CERT_FINA_SUBJECT", AdoType::VarWChar, 80, true},
    {"CERT_FINA_SUBJECTNAME", AdoType::VarWChar, 80, true},
    {"CERT_FINA_SUBJECTNAME_OIB", AdoType::VarWChar, 11, true},
    {"CERT_FINA_ISSUER", AdoType::VarWChar, 80, true},
    {"CERT_FINA_ISSUERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FINA_VALIDTODATE", kDate, 0, true},
    {"CERT_FINA_HASPRIVATEKEY", AdoType::SmallInt, 0, true},
    {"CERT_FINA_PRIVATEKEY_CONTAINERNAME", AdoType::VarWChar, 80, true},
    {"CERT_FINA_PRIVATEKEY_UNIQUECONTAINERNAME", AdoType::LongVarWChar, 800, true},
    {"CERT_FINA_X509CERTIFICATE", AdoType::LongVarWChar, 800, true},
    {"CERT_FINA_SERIALNUMBER", AdoType::VarWChar, 80, true},
    {"CERT_AKT", AdoType::SmallInt, 0, true},
    {"CERT_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kCERT_165Ix[] = {{"AUTOID", false, false}};

constexpr ColumnDef kDSIF_166[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DSIF_VRS", AdoType::VarWChar, 10, true},
    {"DSIF_SIF", AdoType::VarWChar, 10, true},
    {"DSIF_NAZ", AdoType::VarWChar, 40, true},
    {"DSIF_BCK", AdoType::Integer, 0, true},
    {"DSIF_AKT", AdoType::SmallInt, 0, true},
    {"DSIF_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDSIF_166Ix[] = {{"DSIF_VRS+DSIF_SIF", true, true}};

constexpr ColumnDef kDZRN_167[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZRN_PAR", AdoType::VarWChar, 30, false},
    {"DZRN_BAN", AdoType::VarWChar, 30, true},
    {"DZRN_ZRN", AdoType::VarWChar, 30, true},
    {"DZRN_IBAN", AdoType::VarWChar, 30, true},
    {"DZRN_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDZRN_167Ix[] = {{"DZRN_PAR", false, false}};

constexpr ColumnDef kDRNL_168[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRNL_SIF", AdoType::VarWChar, 20, false},
    {"DRNL_NAZ", AdoType::VarWChar, 80, true},
    {"DRNL_DATOTV", kDate, 0, true},
    {"DRNL_DATZAT", kDate, 0, true},
    {"DRNL_TXT", AdoType::LongVarWChar, 800, true},
    {"DRNL_AKT", AdoType::SmallInt, 0, true},
    {"DRNL_STA", AdoType::SmallInt, 0, true},
    {"DRNL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRNL_168Ix[] = {{"DRNL_SIF", true, true}};

constexpr ColumnDef kDVUI_169[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DVUI_SIF", AdoType::VarWChar, 3, false},
    {"DVUI_NAZ", AdoType::VarWChar, 40, true},
    {"DVUI_KON", AdoType::VarWChar, 8, true},
    {"DVUI_AKT", AdoType::SmallInt, 0, true},
    {"DVUI_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDVUI_169Ix[] = {{"DVUI_SIF", true, true}};

constexpr ColumnDef kDGSA_170[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DGSA_SIF", AdoType::VarWChar, 20, false},
    {"DGSA_NAZ", AdoType::VarWChar, 40, true},
    {"DGSA_AKT", AdoType::SmallInt, 0, true},
    {"DGSA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDGSA_170Ix[] = {{"DGSA_SIF", true, true}};

constexpr ColumnDef kDSTR_171[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DSTR_SIF", AdoType::VarWChar, 10, false},
    {"DSTR_NAZ", AdoType::VarWChar, 40, true},
    {"DSTR_CSR", AdoType::Currency, 0, true},
    {"DSTR_AKT", AdoType::SmallInt, 0, true},
    {"DSTR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDSTR_171Ix[] = {{"DSTR_SIF", true, true}};

constexpr ColumnDef kDRNA_172[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRNA_RACMAT", AdoType::LongVarWChar, 800, true},
    {"DRNA_RACUSL", AdoType::LongVarWChar, 800, true},
    {"DRNA_PNRACDNE", AdoType::LongVarWChar, 800, true},
    {"DRNA_PNRACPTR", AdoType::LongVarWChar, 800, true},
    {"DRNA_PNRACOTR", AdoType::LongVarWChar, 800, true},
};

constexpr IndexDef kDRNA_172Ix[] = {{"DRNA_RACMAT", false, false}};

constexpr ColumnDef kDRNR_173[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRNR_RNL", AdoType::VarWChar, 20, false},
    {"DRNR_POZ", AdoType::Integer, 6, true},
    {"DRNR_DJE", AdoType::Integer, 0, true},
    {"DRNR_NDJE", AdoType::VarWChar, 80, true},
    {"DRNR_MJE", AdoType::VarWChar, 10, true},
    {"DRNR_SAT", AdoType::Single, 0, true},
    {"DRNR_CIJ", AdoType::Currency, 8, true},
    {"DRNR_IZN", AdoType::Currency, 8, true},
    {"DRNR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRNR_173Ix[] = {{"DRNR_RNL", false, false}};

constexpr ColumnDef kDRNS_174[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRNS_RNL", AdoType::VarWChar, 20, false},
    {"DRNS_POZ", AdoType::Integer, 6, true},
    {"DRNS_STR", AdoType::VarWChar, 10, true},
    {"DRNS_NSTR", AdoType::VarWChar, 40, true},
    {"DRNS_MJE", AdoType::VarWChar, 10, true},
    {"DRNS_SAT", AdoType::Single, 0, true},
    {"DRNS_CIJ", AdoType::Currency, 8, true},
    {"DRNS_IZN", AdoType::Currency, 8, true},
    {"DRNS_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRNS_174Ix[] = {{"DRNS_RNL", false, false}};

constexpr ColumnDef kDRNP_175[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DRNP_RNL", AdoType::VarWChar, 20, false},
    {"DRNP_TIP", AdoType::VarWChar, 1, false},
    {"DRNP_POZ", AdoType::Integer, 0, true},
    {"DRNP_OPIS", AdoType::VarWChar, 80, true},
    {"DRNP_IZN", AdoType::Currency, 8, true},
    {"DRNP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDRNP_175Ix[] = {{"DRNP_RNL+DRNP_TIP", false, false}};

constexpr ColumnDef kDKOS_176[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DKOS_SIF", AdoType::VarWChar, 4, false},
    {"DKOS_NAZ", AdoType::VarWChar, 40, true},
    {"DKOS_ULI", AdoType::VarWChar, 40, true},
    {"DKOS_DRZ", AdoType::VarWChar, 3, true},
    {"DKOS_PTT", AdoType::VarWChar, 5, true},
    {"DKOS_MJE", AdoType::VarWChar, 40, true},
    {"DKOS_TEL", AdoType::VarWChar, 40, true},
    {"DKOS_FAX", AdoType::VarWChar, 40, true},
    {"DKOS_EMA", AdoType::VarWChar, 40, true},
    {"DKOS_SAP", AdoType::VarWChar, 4, true},
    {"DKOS_AKT", AdoType::SmallInt, 0, true},
    {"DKOS_USR", AdoType::VarWChar, 20, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kDKOS_176Ix[] = {{"DKOS_SIF", true, true}};

constexpr ColumnDef kDBRK_177[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DBRK_SIF", AdoType::VarWChar, 4, false},
    {"DBRK_NAZ", AdoType::VarWChar, 40, true},
    {"DBRK_ULI", AdoType::VarWChar, 40, true},
    {"DBRK_DRZ", AdoType::VarWChar, 3, true},
    {"DBRK_PTT", AdoType::VarWChar, 5, true},
    {"DBRK_MJE", AdoType::VarWChar, 40, true},
    {"DBRK_TEL", AdoType::VarWChar, 40, true},
    {"DBRK_FAX", AdoType::VarWChar, 40, true},
    {"DBRK_EMA", AdoType::VarWChar, 40, true},
    {"DBRK_SAP", AdoType::VarWChar, 4, true},
    {"DBRK_AKT", AdoType::SmallInt, 0, true},
    {"DBRK_USR", AdoType::VarWChar, 20, true},
    {"SLOG_SEL", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kDBRK_177Ix[] = {{"DBRK_SIF", true, true}};

constexpr ColumnDef kDIMG_178[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DIMG_ART", AdoType::VarWChar, 25, false},
    {"DIMG_POZ", AdoType::Integer, 0, true},
    {"DIMG_PUT", AdoType::VarWChar, 255, true},
    {"DIMG_LEN", AdoType::Integer, 0, true},
    {"DIMG_IMG", AdoType::LongVarBinary, 0, true},
    {"DIMG_WEBID", AdoType::Integer, 0, true},
    {"DIMG_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDIMG_178Ix[] = {{"DIMG_ART", false, false}};

constexpr ColumnDef kOJED_179[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OJED_SIF", AdoType::VarWChar, 10, false},
    {"OJED_NAZ", AdoType::VarWChar, 40, true},
    {"OJED_ULI", AdoType::VarWChar, 30, true},
    {"OJED_DRZ", AdoType::VarWChar, 3, true},
    {"OJED_PTT", AdoType::VarWChar, 5, true},
    {"OJED_MJE", AdoType::VarWChar, 30, true},
    {"OJED_AKT", AdoType::SmallInt, 0, true},
    {"OJED_USR", AdoType::VarWChar, 20, true},
    {"OJED_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kOJED_179Ix[] = {{"OJED_SIF", true, true}};

constexpr ColumnDef kDWAT_180[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWAT_SIF", AdoType::VarWChar, 20, true},
    {"DWAT_NAZ", AdoType::VarWChar, 40, true},
    {"DWAT_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DWAT_WEBID", AdoType::Integer, 0, true},
    {"DWAT_RODIND1", AdoType::SmallInt, 0, true},
    {"DWAT_RODATR1", AdoType::VarWChar, 20, true},
    {"DWAT_RODIND2", AdoType::SmallInt, 0, true},
    {"DWAT_RODATR2", AdoType::VarWChar, 20, true},
    {"DWAT_AKT", AdoType::SmallInt, 0, true},
    {"DWAT_USR", AdoType::VarWChar, 20, true},
    {"DWAT_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWAT_180Ix[] = {{"DWAT_SIF", true, true}};

constexpr ColumnDef kDWAP_181[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWAP_ATR", AdoType::VarWChar, 20, true},
    {"DWAP_TERM", AdoType::VarWChar, 20, true},
    {"DWAP_NTERM", AdoType::VarWChar, 120, true},
    {"DWAP_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DWAP_WEBID", AdoType::Integer, 0, true},
    {"DWAP_RODATR1", AdoType::VarWChar, 20, true},
    {"DWAP_RODTERM1", AdoType::VarWChar, 20, true},
    {"DWAP_RODATR2", AdoType::VarWChar, 20, true},
    {"DWAP_RODTERM2", AdoType::VarWChar, 20, true},
    {"DWAP_SEL", AdoType::SmallInt, 0, true},
    {"DWAP_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWAP_181Ix[] = {{"DWAP_ATR+DWAP_TERM", false, false}};

constexpr ColumnDef kDWAA_182[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWAA_ART", AdoType::VarWChar, 25, false},
    {"DWAA_ATR", AdoType::VarWChar, 20, true},
    {"DWAA_NATR", AdoType::VarWChar, 40, true},
    {"DWAA_TERM", AdoType::VarWChar, 250, true},
    {"DWAA_NTERM", AdoType::VarWChar, 250, true},
    {"DWAA_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWAA_182Ix[] = {{"DWAA_ART+DWAA_ATR+DWAA_TERM", false, false}};

constexpr ColumnDef kDWOZ_183[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWOZ_SIF", AdoType::VarWChar, 20, true},
    {"DWOZ_NAZ", AdoType::VarWChar, 40, true},
    {"DWOZ_VZR", AdoType::SmallInt, 0, true},
    {"DWOZ_VOD", kDate, 0, true},
    {"DWOZ_VDO", kDate, 0, true},
    {"DWOZ_WEBSLUG", AdoType::VarWChar, 120, true},
    {"DWOZ_WEBID", AdoType::Integer, 0, true},
    {"DWOZ_AKT", AdoType::SmallInt, 0, true},
    {"DWOZ_USR", AdoType::VarWChar, 20, true},
    {"DWOZ_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWOZ_183Ix[] = {{"DWOZ_SIF", true, true}};

constexpr ColumnDef kDWOA_184[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWOA_ART", AdoType::VarWChar, 25, false},
    {"DWOA_OZN", AdoType::VarWChar, 20, true},
    {"DWOA_NOZN", AdoType::VarWChar, 40, true},
    {"DWOA_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kDWOA_184Ix[] = {{"DWOA_ART+DWOA_OZN", false, false}};

constexpr ColumnDef kDWAS_185[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DWAS_WEB_KEY", AdoType::VarWChar, 20, true},
    {"DWAS_WEB_ID", AdoType::Double, 0, true},
    {"DWAS_WEB_NAME", AdoType::VarWChar, 255, true},
    {"DWAS_WEB_SLUG", AdoType::VarWChar, 255, true},
    {"DWAS_WEB_CIJENA", AdoType::Currency, 0, true},
    {"DWAS_WEB_MENU_ORDER", AdoType::Integer, 0, true},
    {"DWAS_WEB_PARENT", AdoType::Integer, 0, true},
    {"DWAS_WEB_IMAGECOUNT", AdoType::Integer, 0, true},
    {"DWAS_WEB_PDFCOUNT", AdoType::Integer, 0, true},
};

constexpr IndexDef kDWAS_185Ix[] = {{"DWAS_WEB_KEY", false, false}};

constexpr ColumnDef kDSKFP_186[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DSKFP_KEY", AdoType::VarWChar, 20, true},
    {"DSKFP_KEY_POR", AdoType::VarWChar, 20, true},
    {"DSKFP_KEY_KON", AdoType::VarWChar, 8, true},
};

constexpr IndexDef kDSKFP_186Ix[] = {{"DSKFP_KEY", false, false}};

constexpr ColumnDef kFISSZB_187[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"FISSZB_pppId", AdoType::Integer, 0, true},
    {"FISSZB_productName", AdoType::VarWChar, 125, true},
    {"FISSZB_productDescription", AdoType::VarWChar, 250, true},
    {"FISSZB_registrationDate", AdoType::VarWChar, 10, true},
    {"FISSZB_registrationEndDate", AdoType::VarWChar, 10, true},
    {"FISSZB_expiryDateForSaleOfStock", AdoType::VarWChar, 10, true},
    {"FISSZB_expiryDateForSaleAndUseOfStock", AdoType::VarWChar, 10, true},
    {"FISSZB_unitOfMeasure", AdoType::VarWChar, 10, true},
    {"FISSZB_registrationOwner", AdoType::VarWChar, 255, true},
    {"FISSZB_packagingId", AdoType::Integer, 0, true},
    {"FISSZB_packagingType", AdoType::VarWChar, 10, true},
    {"FISSZB_packagingRegistrationDate", AdoType::VarWChar, 10, true},
    {"FISSZB_packagingRegistrationEndDate", AdoType::VarWChar, 10, true},
    {"FISSZB_packagingApprovedQuantity", AdoType::VarWChar, 125, true},
    {"FISSZB_packagingUsageTypeCode", AdoType::SmallInt, 0, true},
    {"FISSZB_packagingUsageTypes", AdoType::VarWChar, 125, true},
};

constexpr IndexDef kFISSZB_187Ix[] = {{"FISSZB_pppId+FISSZB_packagingId", false, false}};

constexpr ColumnDef kDXLS_188[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DXLS_TABLENAME", AdoType::VarWChar, 20, true},
    {"DXLS_XLSCOLUMN", AdoType::Single, 0, true},
    {"DXLS_FIELDNAME", AdoType::VarWChar, 125, true},
    {"DXLS_FIELDTYPE", AdoType::Integer, 0, true},
    {"DXLS_FIELDSIZE", AdoType::Integer, 0, true},
    {"DXLS_FIELDADV", AdoType::VarWChar, 255, true},
};

constexpr IndexDef kDXLS_188Ix[] = {{"DXLS_TABLENAME+DXLS_XLSCOLUMN", false, false}};

constexpr ColumnDef kDPTT_189[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DPTT_BROJ", AdoType::VarWChar, 5, true},
    {"DPTT_NAZIV", AdoType::VarWChar, 40, true},
    {"DPTT_NASELJE", AdoType::VarWChar, 40, true},
    {"DPTT_ZUPANIJA", AdoType::VarWChar, 40, true},
    {"DPTT_DATUM", kDate, 0, false},
};

constexpr IndexDef kDPTT_189Ix[] = {{"DPTT_BROJ", false, false}};

constexpr ColumnDef kDZSNKD_190[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZSNKD_R1", AdoType::VarWChar, 1, true},
    {"DZSNKD_R2", AdoType::VarWChar, 2, true},
    {"DZSNKD_R3", AdoType::VarWChar, 3, true},
    {"DZSNKD_R4", AdoType::VarWChar, 4, true},
    {"DZSNKD_R5", AdoType::VarWChar, 5, true},
    {"DZSNKD_SIF", AdoType::VarWChar, 10, true},
    {"DZSNKD_NAZ1", AdoType::VarWChar, 125, true},
    {"DZSNKD_NAZ2", AdoType::VarWChar, 125, true},
    {"DZSNKD_NAZ3", AdoType::VarWChar, 125, true},
    {"DZSNKD_NAZ4", AdoType::VarWChar, 125, true},
    {"DZSNKD_NAZ5", AdoType::VarWChar, 125, true},
};

constexpr IndexDef kDZSNKD_190Ix[] = {{"DZSNKD_SIF", false, false, "DZSNKD1"}};

constexpr ColumnDef kDZSKPD_191[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"DZSKPD_R1", AdoType::VarWChar, 1, true},
    {"DZSKPD_R2", AdoType::VarWChar, 2, true},
    {"DZSKPD_R3", AdoType::VarWChar, 3, true},
    {"DZSKPD_R4", AdoType::VarWChar, 4, true},
    {"DZSKPD_R5", AdoType::VarWChar, 5, true},
    {"DZSKPD_R6", AdoType::VarWChar, 6, true},
    {"DZSKPD_SIF", AdoType::VarWChar, 10, true},
    {"DZSKPD_NAZ1", AdoType::VarWChar, 125, true},
    {"DZSKPD_NAZ2", AdoType::VarWChar, 125, true},
    {"DZSKPD_NAZ3", AdoType::VarWChar, 125, true},
    {"DZSKPD_NAZ4", AdoType::VarWChar, 125, true},
    {"DZSKPD_NAZ5", AdoType::VarWChar, 125, true},
    {"DZSKPD_NAZ6", AdoType::VarWChar, 125, true},
};

constexpr IndexDef kDZSKPD_191Ix[] = {{"DZSKPD_SIF", false, false, "DZSKPD1"}};

constexpr ColumnDef kLORVENINDEV_791[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"LORVENINDEV_SIF", AdoType::VarWChar, 3, false},
    {"LORVENINDEV_NAZ", AdoType::VarWChar, 40, true},
    {"LORVENINDEV_CLIENTID", AdoType::VarWChar, 255, true},
    {"LORVENINDEV_CLIENTSECRET", AdoType::VarWChar, 255, true},
    {"LORVENINDEV_AKT", AdoType::SmallInt, 0, true},
    {"LORVENINDEV_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kLORVENINDEV_791Ix[] = {{"LORVENINDEV_SIF", true, true}};

constexpr ColumnDef kLORVENLOG_792[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"LORVENLOG_JOBID", AdoType::Integer, 0, true},
    {"LORVENLOG_QUERYTYP", AdoType::Integer, 0, true},
    {"LORVENLOG_QUERYID", AdoType::Integer, 0, true},
    {"LORVENLOG_INDEV", AdoType::VarWChar, 3, true},
    {"LORVENLOG_DATECREATED", AdoType::VarWChar, 20, true},
    {"LORVENLOG_DATEMODIFIED", AdoType::VarWChar, 20, true},
    {"LORVENLOG_ENTRYMODE", AdoType::VarWChar, 10, true},
    {"LORVENLOG_PRODUCTCODE", AdoType::VarWChar, 30, true},
    {"LORVENLOG_SERIALNO", AdoType::VarWChar, 30, true},
    {"LORVENLOG_BATCH", AdoType::VarWChar, 30, true},
    {"LORVENLOG_EXPIRY", AdoType::VarWChar, 10, true},
    {"LORVENLOG_HUBENV", AdoType::VarWChar, 10, true},
    {"LORVENLOG_HUBUPLOADED", AdoType::VarWChar, 20, true},
    {"LORVENLOG_HUBHTTPRESPONSE", AdoType::VarWChar, 50, true},
    {"LORVENLOG_HUBOPERATIONCODE", AdoType::VarWChar, 20, true},
    {"LORVENLOG_HUBINFORMATION", AdoType::VarWChar, 255, true},
    {"LORVENLOG_HUBSTATE", AdoType::VarWChar, 100, true},
    {"LORVENLOG_HUBWARNING", AdoType::VarWChar, 255, true},
    {"LORVENLOG_HUBALERTID", AdoType::VarWChar, 50, true},
    {"LORVENLOG_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kLORVENLOG_792Ix[] = {{"LORVENLOG_JOBID", false, false}};

constexpr ColumnDef kGDPRVOP_951[] = {
    {"GDPRVOP_NAZ", AdoType::VarWChar, 80, true},
    {"GDPRVOP_ULI", AdoType::VarWChar, 40, true},
    {"GDPRVOP_PTT", AdoType::VarWChar, 40, true},
    {"GDPRVOP_MJE", AdoType::VarWChar, 40, true},
    {"GDPRVOP_OIB", AdoType::VarWChar, 40, true},
    {"GDPRVOP_TEL", AdoType::VarWChar, 40, true},
    {"GDPRVOP_EMA", AdoType::VarWChar, 40, true},
    {"GDPRVOP_OOS", AdoType::VarWChar, 40, true},
    {"GDPRVOP_DAT", kDate, 0, true},
};

constexpr IndexDef kGDPRVOP_951Ix[] = {{"GDPRVOP_NAZ", false, false}};

constexpr ColumnDef kGDPRDPO_952[] = {
    {"GDPRDPO_NAZ", AdoType::VarWChar, 80, true},
    {"GDPRDPO_ULI", AdoType::VarWChar, 40, true},
    {"GDPRDPO_PTT", AdoType::VarWChar, 40, true},
    {"GDPRDPO_MJE", AdoType::VarWChar, 40, true},
    {"GDPRDPO_OIB", AdoType::VarWChar, 40, true},
    {"GDPRDPO_TEL", AdoType::VarWChar, 40, true},
    {"GDPRDPO_EMA", AdoType::VarWChar, 40, true},
    {"GDPRDPO_DAT", kDate, 0, true},
};

constexpr IndexDef kGDPRDPO_952Ix[] = {{"GDPRDPO_NAZ", false, false}};

constexpr ColumnDef kGDPRIZV_953[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GDPRIZV_SIF", AdoType::VarWChar, 40, true},
    {"GDPRIZV_NAZ", AdoType::VarWChar, 80, true},
    {"GDPRIZV_ULI", AdoType::VarWChar, 40, true},
    {"GDPRIZV_PTT", AdoType::VarWChar, 40, true},
    {"GDPRIZV_MJE", AdoType::VarWChar, 40, true},
    {"GDPRIZV_OIB", AdoType::VarWChar, 40, true},
    {"GDPRIZV_TEL", AdoType::VarWChar, 40, true},
    {"GDPRIZV_EMA", AdoType::VarWChar, 40, true},
    {"GDPRIZV_OOS", AdoType::VarWChar, 40, true},
    {"GDPRIZV_NAP", AdoType::VarWChar, 255, true},
    {"GDPRIZV_STA", AdoType::SmallInt, 0, true},
    {"GDPRIZV_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGDPRIZV_953Ix[] = {{"GDPRIZV_SIF", true, true}};

constexpr ColumnDef kGDPRISP_954[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GDPRISP_SIF", AdoType::VarWChar, 40, true},
    {"GDPRISP_NAZ", AdoType::VarWChar, 80, true},
    {"GDPRISP_ULI", AdoType::VarWChar, 40, true},
    {"GDPRISP_PTT", AdoType::VarWChar, 40, true},
    {"GDPRISP_MJE", AdoType::VarWChar, 40, true},
    {"GDPRISP_OIB", AdoType::VarWChar, 40, true},
    {"GDPRISP_TEL", AdoType::VarWChar, 40, true},
    {"GDPRISP_EMA", AdoType::VarWChar, 40, true},
    {"GDPRISP_NAP", AdoType::VarWChar, 255, true},
    {"GDPRISP_STA", AdoType::SmallInt, 0, true},
    {"GDPRISP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGDPRISP_954Ix[] = {{"GDPRISP_SIF", true, true}};

constexpr ColumnDef kGDPRAOOP_955[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GDPRAOOP_NAZOBR", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_KATISP", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_KATPOD", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_KATPRI", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_CUVBRI", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_TEHSIG", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_TREZEM", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_NAPOMENA", AdoType::VarWChar, 255, true},
    {"GDPRAOOP_STA", AdoType::SmallInt, 0, true},
    {"GDPRAOOP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGDPRAOOP_955Ix[] = {{"GDPRAOOP_NAZOBR", false, false}};

constexpr ColumnDef kGDPRKOOP_956[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GDPRKOOP_TIP", AdoType::VarWChar, 10, true},
    {"GDPRKOOP_NAZ", AdoType::VarWChar, 80, true},
};

constexpr IndexDef kGDPRKOOP_956Ix[] = {{"GDPRKOOP_NAZ", false, false}};

// Every save of a stock document rewrites the price-list rows of its articles twice (stock,
// prices) and the articles' stock summaries once: with room on their own pages the rewrites
// leave the indexes alone and the server reclaims the old rows in place, so the tables do not
// grow between vacuums.
constexpr short kPriceListFill = 50;
constexpr short kArticleFill = 70;

constexpr TableDef kTables[] = {
    {1, "SUSR", NameRule::Fixed, nullptr, Always, nullptr, kSUSR_001, kSUSR_001Ix},
    {2, "SRWD", NameRule::Fixed, nullptr, Always, sy_table_init::InitSRWD, kSRWD_002, kSRWD_002Ix},
    {3, "SUSRRWD", NameRule::Fixed, nullptr, Always, nullptr, kSUSRRWD_003, kSUSRRWD_003Ix},
    {4, "SFRM", NameRule::Fixed, nullptr, 0, nullptr, kSFRM_004, kSFRM_004Ix},
    {5, "SCFG", NameRule::Fixed, nullptr, Always, nullptr, kSCFG_005, kSCFG_005Ix},
    {6, "SFPP", NameRule::Fixed, nullptr, Always, nullptr, kSFPP_006, kSFPP_006Ix},
    {7, "SFRN", NameRule::Year, nullptr, Always, nullptr, kSFRN_007, kSFRN_007Ix},
    {8, "SIKR", NameRule::Year, nullptr, Always, nullptr, kSIKR_008, kSIKR_008Ix},
    {9, "SYSL", NameRule::Year, nullptr, Always, nullptr, kSYSL_009, kSYSL_009Ix},
    {10, "SSER", NameRule::Year, nullptr, Always, nullptr, kSSER_010, kSSER_010Ix},
    {11, "SROK", NameRule::Named, "SROK", Always, nullptr, kSROK_011, kSROK_011Ix},
    {12, "SUSRJED", NameRule::Fixed, nullptr, Always, nullptr, kSUSRJED_012, kSUSRJED_012Ix},
    {13, "SJAVREG", NameRule::Fixed, nullptr, Always, nullptr, kSJAVREG_013, kSJAVREG_013Ix},
    {14, "SFNP", NameRule::Year, nullptr, Always, nullptr, kSFNP_014, kSFNP_014Ix},
    {15, "SFPNP", NameRule::Year, nullptr, Always, nullptr, kSFPNP_015, kSFPNP_015Ix},
    {16, "SFERN", NameRule::Year, nullptr, Always, nullptr, kSFERN_016, kSFERN_016Ix},
    {17, "SINTAKT", NameRule::Fixed, nullptr, Always, nullptr, kSINTAKT_017, kSINTAKT_017Ix},
    {101, "FISP", NameRule::Fixed, nullptr, 0, nullptr, kFISP_101, kFISP_101Ix},
    {102, "FKON", NameRule::Fkon, nullptr, 0, nullptr, kFKON_102, kFKON_102Ix},
    {103, "PART", NameRule::Fixed, nullptr, Existence, nullptr, kPART_103, kPART_103Ix},
    {104, "PJED", NameRule::Fixed, nullptr, 0, nullptr, kPJED_104, kPJED_104Ix},
    {105, "KOME", NameRule::Fixed, nullptr, 0, nullptr, kKOME_105, kKOME_105Ix},
    {106, "MJTR", NameRule::Fixed, nullptr, 0, nullptr, kMJTR_106, kMJTR_106Ix},
    {107, "DZEM", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDZEM, kDZEM_107, kDZEM_107Ix},
    {108, "DVAL", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDVAL, kDVAL_108, kDVAL_108Ix},
    {109, "DREL", NameRule::Fixed, nullptr, 0, nullptr, kDREL_109, kDREL_109Ix},
    {110, "DZAP", NameRule::Fixed, nullptr, 0, nullptr, kDZAP_110, kDZAP_110Ix},
    {113, "TGFI", NameRule::Fixed, nullptr, 0, sy_table_init::InitTGFI, kTGFI_113, kTGFI_113Ix},
    {114, "DFBL", NameRule::Fixed, nullptr, 0, nullptr, kDFBL_114, kDFBL_114Ix},
    {115, "DBAN", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDBAN, kDBAN_115, kDBAN_115Ix},
    {116, "DPNP", NameRule::Fixed, nullptr, 0, nullptr, kDPNP_116, kDPNP_116Ix},
    {117, "DVPL", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDVPL, kDVPL_117, kDVPL_117Ix},
    {118, "DVPS", NameRule::Fixed, nullptr, 0, nullptr, kDVPS_118, kDVPS_118Ix},
    {119, "DPBL", NameRule::Fixed, nullptr, 0, nullptr, kDPBL_119, kDPBL_119Ix},
    {120, "DKST", NameRule::Fixed, nullptr, 0, nullptr, kDKST_120, kDKST_120Ix},
    {121, "RISP", NameRule::Fixed, nullptr, Existence|WarnsOnly, nullptr, kRISP_121, kRISP_121Ix},
    {122, "DGRU", NameRule::Fixed, nullptr, FillerIfTrgPnp, sy_table_init::InitDGRU, kDGRU_122, kDGRU_122Ix},
    {123, "DPOR", NameRule::Fixed, nullptr, 0, nullptr, kDPOR_123, kDPOR_123Ix},
    {124, "DART", NameRule::Fixed, nullptr, 0, nullptr, kDART_124, kDART_124Ix, nullptr, nullptr, kArticleFill},
    {125, "DCIJ", NameRule::Fixed, nullptr, 0, nullptr, kDCIJ_125, kDCIJ_125Ix, nullptr, nullptr, kPriceListFill},
    {126, "DTXT", NameRule::Fixed, nullptr, 0, nullptr, kDTXT_126, kDTXT_126Ix},
    {127, "DOBR", NameRule::Fixed, nullptr, 0, nullptr, kDOBR_127, kDOBR_127Ix},
    {128, "DPOS", NameRule::Fixed, nullptr, 0, nullptr, kDPOS_128, kDPOS_128Ix},
    {129, "DSKF", NameRule::Fixed, nullptr, 0, nullptr, kDSKF_129, kDSKF_129Ix},
    {130, "DNOR", NameRule::Fixed, nullptr, 0, nullptr, kDNOR_130, kDNOR_130Ix},
    {131, "DAOT", NameRule::Fixed, nullptr, Message, nullptr, kDAOT_131, kDAOT_131Ix},
    {132, "DCFG", NameRule::Fixed, nullptr, 0, nullptr, kDCFG_132, kDCFG_132Ix},
    {133, "DPPP", NameRule::Fixed, nullptr, 0, nullptr, kDPPP_133, kDPPP_133Ix},
    {134, "ECIJ", NameRule::Fixed, nullptr, ForceFlag, nullptr, kECIJ_134, kECIJ_134Ix},
    {135, "EDEK", NameRule::Fixed, nullptr, ForceFlag, nullptr, kEDEK_135, kEDEK_135Ix},
    {136, "ENAL", NameRule::Fixed, nullptr, Message, nullptr, kENAL_136, kENAL_136Ix},
    {137, "DLIN", NameRule::Fixed, nullptr, Existence, nullptr, kDLIN_137, kDLIN_137Ix},
    {138, "DBIL", NameRule::Fixed, nullptr, Message, nullptr, kDBIL_138, kDBIL_138Ix},
    {139, "DEAN", NameRule::Fixed, nullptr, 0, nullptr, kDEAN_139, kDEAN_139Ix},
    {140, "DJMJ", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDJMJ, kDJMJ_140, kDJMJ_140Ix},
    {141, "DUGO", NameRule::Fixed, nullptr, 0, nullptr, kDUGO_141, kDUGO_141Ix},
    {142, "DCZP", NameRule::Fixed, nullptr, 0, nullptr, kDCZP_142, kDCZP_142Ix},
    {143, "TBMP", NameRule::Fixed, nullptr, 0, sy_table_init::InitTBMP, kTBMP_143, kTBMP_143Ix},
    {144, "DVTL", NameRule::Fixed, nullptr, Existence, nullptr, kDVTL_144, kDVTL_144Ix},
    {145, "DKEY", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDKEY, kDKEY_145, kDKEY_145Ix},
    {146, "TRDG", NameRule::Fixed, nullptr, 0, sy_table_init::InitTRDG, kTRDG_146, kTRDG_146Ix},
    {147, "DRZP", NameRule::Fixed, nullptr, 0, nullptr, kDRZP_147, kDRZP_147Ix},
    {148, "DKAT", NameRule::Fixed, nullptr, 0, nullptr, kDKAT_148, kDKAT_148Ix},
    {149, "DSTO", NameRule::Fixed, nullptr, Existence, nullptr, kDSTO_149, kDSTO_149Ix},
    {150, "DPGR", NameRule::Fixed, nullptr, 0, nullptr, kDPGR_150, kDPGR_150Ix},
    {151, "GSTS", NameRule::Fixed, nullptr, 0, nullptr, kGSTS_151, kGSTS_151Ix},
    {152, "GSTG", NameRule::Fixed, nullptr, 0, nullptr, kGSTG_152, kGSTG_152Ix},
    {153, "GSTT", NameRule::Fixed, nullptr, 0, nullptr, kGSTT_153, kGSTT_153Ix},
    {154, "GSST", NameRule::Fixed, nullptr, 0, nullptr, kGSST_154, kGSST_154Ix},
    {155, "DLOK", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDLOK, kDLOK_155, kDLOK_155Ix},
    {156, "DZSK", NameRule::Fixed, nullptr, Existence, nullptr, kDZSK_156, kDZSK_156Ix},
    {157, "DPSK", NameRule::Fixed, nullptr, 0, nullptr, kDPSK_157, kDPSK_157Ix},
    {158, "DRTG", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDRTG, kDRTG_158, kDRTG_158Ix},
    {159, "DPRS", NameRule::Fixed, nullptr, Existence, sy_table_init::InitDPRS, kDPRS_159, kDPRS_159Ix},
    {160, "DPPG", NameRule::Fixed, nullptr, 0, nullptr, kDPPG_160, kDPPG_160Ix},
    {161, "DWKA", NameRule::Fixed, nullptr, Existence, nullptr, kDWKA_161, kDWKA_161Ix},
    {162, "DKPR", NameRule::Fixed, nullptr, Existence, nullptr, kDKPR_162, kDKPR_162Ix},
    {163, "FANA", NameRule::Fixed, nullptr, Existence, sy_table_init::InitFANA, kFANA_163, kFANA_163Ix},
    {164, "FANS", NameRule::Fixed, nullptr, Existence, nullptr, kFANS_164, kFANS_164Ix},
    {165, "CERT", NameRule::Fixed, nullptr, Existence, nullptr, kCERT_165, kCERT_165Ix},
    {166, "DSIF", NameRule::Fixed, nullptr, Existence, nullptr, kDSIF_166, kDSIF_166Ix},
    {167, "DZRN", NameRule::Fixed, nullptr, Message, nullptr, kDZRN_167, kDZRN_167Ix},
    {168, "DRNL", NameRule::Fixed, nullptr, Message, nullptr, kDRNL_168, kDRNL_168Ix},
    {169, "DVUI", NameRule::Fixed, nullptr, Message, nullptr, kDVUI_169, kDVUI_169Ix},
    {170, "DGSA", NameRule::Fixed, nullptr, Existence, nullptr, kDGSA_170, kDGSA_170Ix},
    {171, "DSTR", NameRule::Fixed, nullptr, Existence, nullptr, kDSTR_171, kDSTR_171Ix},
    {172, "DRNA", NameRule::Fixed, nullptr, Message, nullptr, kDRNA_172, kDRNA_172Ix},
    {173, "DRNR", NameRule::Fixed, nullptr, 0, nullptr, kDRNR_173, kDRNR_173Ix},
    {174, "DRNS", NameRule::Fixed, nullptr, 0, nullptr, kDRNS_174, kDRNS_174Ix},
    {175, "DRNP", NameRule::Fixed, nullptr, 0, nullptr, kDRNP_175, kDRNP_175Ix},
    {176, "DKOS", NameRule::Fixed, nullptr, Message, nullptr, kDKOS_176, kDKOS_176Ix},
    {177, "DBRK", NameRule::Fixed, nullptr, Message, nullptr, kDBRK_177, kDBRK_177Ix},
    {178, "DIMG", NameRule::Fixed, nullptr, AlsoKvdatdimg|Message, nullptr, kDIMG_178, kDIMG_178Ix},
    {179, "OJED", NameRule::Fixed, nullptr, 0, nullptr, kOJED_179, kOJED_179Ix},
    {180, "DWAT", NameRule::Fixed, nullptr, Existence, nullptr, kDWAT_180, kDWAT_180Ix},
    {181, "DWAP", NameRule::Fixed, nullptr, 0, nullptr, kDWAP_181, kDWAP_181Ix},
    {182, "DWAA", NameRule::Fixed, nullptr, 0, nullptr, kDWAA_182, kDWAA_182Ix},
    {183, "DWOZ", NameRule::Fixed, nullptr, Existence, nullptr, kDWOZ_183, kDWOZ_183Ix},
    {184, "DWOA", NameRule::Fixed, nullptr, 0, nullptr, kDWOA_184, kDWOA_184Ix},
    {185, "DWAS", NameRule::Fixed, nullptr, 0, nullptr, kDWAS_185, kDWAS_185Ix},
    {186, "DSKFP", NameRule::Fixed, nullptr, 0, nullptr, kDSKFP_186, kDSKFP_186Ix},
    {187, "FISSZB", NameRule::Fixed, nullptr, 0, nullptr, kFISSZB_187, kFISSZB_187Ix},
    {188, "DXLS", NameRule::Fixed, nullptr, 0, nullptr, kDXLS_188, kDXLS_188Ix},
    {189, "DPTT", NameRule::Fixed, nullptr, 0, nullptr, kDPTT_189, kDPTT_189Ix},
    {190, "DZSNKD", NameRule::Named, "DZSNKD", 0, nullptr, kDZSNKD_190, kDZSNKD_190Ix},
    {191, "DZSKPD", NameRule::Named, "DZSKPD", 0, nullptr, kDZSKPD_191, kDZSKPD_191Ix},
    {791, "LORVENINDEV", NameRule::Fixed, nullptr, 0, nullptr, kLORVENINDEV_791, kLORVENINDEV_791Ix},
    {792, "LORVENLOG", NameRule::Fixed, nullptr, 0, nullptr, kLORVENLOG_792, kLORVENLOG_792Ix},
    {951, "GDPRVOP", NameRule::Fixed, nullptr, Always, nullptr, kGDPRVOP_951, kGDPRVOP_951Ix},
    {952, "GDPRDPO", NameRule::Fixed, nullptr, Always, nullptr, kGDPRDPO_952, kGDPRDPO_952Ix},
    {953, "GDPRIZV", NameRule::Fixed, nullptr, Always, nullptr, kGDPRIZV_953, kGDPRIZV_953Ix},
    {954, "GDPRISP", NameRule::Fixed, nullptr, Always, nullptr, kGDPRISP_954, kGDPRISP_954Ix},
    {955, "GDPRAOOP", NameRule::Fixed, nullptr, Always, nullptr, kGDPRAOOP_955, kGDPRAOOP_955Ix},
    {956, "GDPRKOOP", NameRule::Fixed, nullptr, Always, sy_table_init::InitGDPRKOOP, kGDPRKOOP_956, kGDPRKOOP_956Ix},
};

}  // namespace

std::span<const TableDef> SystemDefinitions() { return kTables; }

}  // namespace sy_table
