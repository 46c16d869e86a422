// The fixed-asset books and their code lists, the waste records, the Intrastat tables and
// the construction-site work orders. kDate columns become 7 or 135 by the provider of the
// database they are built for.
// clang-format off
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {
namespace {

constexpr ColumnDef kTOSJ_400[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSJ_SIF", AdoType::VarWChar, 4, false},
    {"TOSJ_NAZ", AdoType::VarWChar, 40, true},
    {"TOSJ_ULI", AdoType::VarWChar, 100, true},
    {"TOSJ_DRZ", AdoType::VarWChar, 3, true},
    {"TOSJ_PTT", AdoType::VarWChar, 5, true},
    {"TOSJ_MJE", AdoType::VarWChar, 20, true},
    {"TOSJ_AKT", AdoType::SmallInt, 1, true},
    {"TOSJ_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSJ_400Ix[] = {{"TOSJ_SIF", true, true}};

constexpr ColumnDef kTOSA_401[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSA_SIF", AdoType::VarWChar, 12, false},
    {"TOSA_NAZ", AdoType::VarWChar, 60, true},
    {"TOSA_ST1", AdoType::Single, 0, true},
    {"TOSA_AKT", AdoType::SmallInt, 0, true},
    {"TOSA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSA_401Ix[] = {{"TOSA_SIF", true, true}};

constexpr ColumnDef kTOSI_402[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSI_SIF", AdoType::VarWChar, 3, false},
    {"TOSI_NAZ", AdoType::VarWChar, 40, true},
    {"TOSI_VRS", AdoType::SmallInt, 0, true},
    {"TOSI_SYS", AdoType::SmallInt, 0, true},
    {"TOSI_AKT", AdoType::SmallInt, 0, true},
    {"TOSI_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSI_402Ix[] = {{"TOSI_SIF", true, true}};

constexpr ColumnDef kTOSK_403[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSK_SIF", AdoType::VarWChar, 20, false},
    {"TOSK_NAZ", AdoType::VarWChar, 60, true},
    {"TOSK_JED", AdoType::VarWChar, 4, true},
    {"TOSK_KON", AdoType::VarWChar, 8, true},
    {"TOSK_AGR", AdoType::VarWChar, 12, true},
    {"TOSK_DNAB", kDate, 0, true},
    {"TOSK_DUPO", kDate, 0, true},
    {"TOSK_OGRA", AdoType::VarWChar, 4, true},
    {"TOSK_OPRO", AdoType::VarWChar, 40, true},
    {"TOSK_ORAC", AdoType::VarWChar, 40, true},
    {"TOSK_ODOB", AdoType::VarWChar, 40, true},
    {"TOSK_OOSO", AdoType::VarWChar, 40, true},
    {"TOSK_ONAP", AdoType::VarWChar, 40, true},
    {"TOSK_NABV", AdoType::Currency, 8, true},
    {"TOSK_ISPV", AdoType::Currency, 8, true},
    {"TOSK_SADV", AdoType::Currency, 8, true},
    {"TOSK_DOTU", kDate, 0, true},
    {"TOSK_DOBRA", kDate, 0, true},
    {"TOSK_NVNPG", AdoType::Currency, 8, true},
    {"TOSK_NVUTG", AdoType::Currency, 8, true},
    {"TOSK_NVPOA", AdoType::Currency, 8, true},
    {"TOSK_NVNKG", AdoType::Currency, 8, true},
    {"TOSK_IVNPG", AdoType::Currency, 8, true},
    {"TOSK_IVUTG", AdoType::Currency, 8, true},
    {"TOSK_IVPOA", AdoType::Currency, 8, true},
    {"TOSK_ASNKG", AdoType::Single, 8, true},
    {"TOSK_AMNKG", AdoType::Currency, 8, true},
    {"TOSK_AM01M", AdoType::Currency, 8, true},
    {"TOSK_AM02M", AdoType::Currency, 8, true},
    {"TOSK_AM03M", AdoType::Currency, 8, true},
    {"TOSK_AM04M", AdoType::Currency, 8, true},
    {"TOSK_AM05M", AdoType::Currency, 8, true},
    {"TOSK_AM06M", AdoType::Currency, 8, true},
    {"TOSK_AM07M", AdoType::Currency, 8, true},
    {"TOSK_AM08M", AdoType::Currency, 8, true},
    {"TOSK_AM09M", AdoType::Currency, 8, true},
    {"TOSK_AM10M", AdoType::Currency, 8, true},
    {"TOSK_AM11M", AdoType::Currency, 8, true},
    {"TOSK_AM12M", AdoType::Currency, 8, true},
    {"TOSK_IVNKG", AdoType::Currency, 8, true},
    {"TOSK_KVNKG", AdoType::Currency, 8, true},
    {"TOSK_AOP", AdoType::VarWChar, 3, true},
    {"TOSK_SEL", AdoType::SmallInt, 0, true},
    {"TOSK_AKT", AdoType::SmallInt, 0, true},
    {"TOSK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSK_403Ix[] = {{"TOSK_SIF", true, true}};

constexpr ColumnDef kTOSE_404[] = {
    {"TOSE_SIF", AdoType::VarWChar, 20, false},
    {"TOSE_NAZ", AdoType::VarWChar, 60, true},
    {"TOSE_BCX", AdoType::LongVarBinary, 0, true},
    {"TOSE_AKT", AdoType::SmallInt, 0, true},
    {"TOSE_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSE_404Ix[] = {{"TOSE_SIF", false, false}};

constexpr ColumnDef kTOSD_411[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSD_ISP", AdoType::VarWChar, 3, false},
    {"TOSD_RBR", AdoType::Single, 0, false},
    {"TOSD_DAT", kDate, 0, false},
    {"TOSD_SOS", AdoType::VarWChar, 20, false},
    {"TOSD_TXT", AdoType::VarWChar, 40, true},
    {"TOSD_NABV", AdoType::Currency, 8, true},
    {"TOSD_ISPV", AdoType::Currency, 8, true},
    {"TOSD_SADV", AdoType::Currency, 8, true},
    {"TOSD_STA", AdoType::SmallInt, 0, true},
    {"TOSD_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSD_411Ix[] = {{"AUTOID", false, false}};

constexpr ColumnDef kTOSOZPOA_421[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSOZPOA_ISP", AdoType::VarWChar, 3, false},
    {"TOSOZPOA_RBR", AdoType::Integer, 6, false},
    {"TOSOZPOA_DAT", kDate, 0, true},
    {"TOSOZPOA_DOD", kDate, 0, true},
    {"TOSOZPOA_DDO", kDate, 0, true},
    {"TOSOZPOA_TXT", AdoType::VarWChar, 250, true},
    {"TOSOZPOA_STA", AdoType::SmallInt, 0, true},
    {"TOSOZPOA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSOZPOA_421Ix[] = {{"TOSOZPOA_ISP+TOSOZPOA_RBR", true, true}};

constexpr ColumnDef kTOSOPPOA_422[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSOPPOA_ISP", AdoType::VarWChar, 3, false},
    {"TOSOPPOA_RBR", AdoType::Integer, 6, false},
    {"TOSOPPOA_DAT", kDate, 0, false},
    {"TOSOPPOA_POZ", AdoType::Integer, 6, false},
    {"TOSOPPOA_SOS", AdoType::VarWChar, 20, false},
    {"TOSOPPOA_NAZ", AdoType::VarWChar, 60, true},
    {"TOSOPPOA_JED", AdoType::VarWChar, 4, true},
    {"TOSOPPOA_KON", AdoType::VarWChar, 8, true},
    {"TOSOPPOA_AGR", AdoType::VarWChar, 12, true},
    {"TOSOPPOA_DNAB", kDate, 0, true},
    {"TOSOPPOA_DUPO", kDate, 0, true},
    {"TOSOPPOA_NABV", AdoType::Currency, 8, true},
    {"TOSOPPOA_ISPV", AdoType::Currency, 8, true},
    {"TOSOPPOA_SADV", AdoType::Currency, 8, true},
    {"TOSOPPOA_DOTU", kDate, 0, true},
    {"TOSOPPOA_DOBRA", kDate, 0, true},
    {"TOSOPPOA_NVNPG", AdoType::Currency, 8, true},
    {"TOSOPPOA_NVUTG", AdoType::Currency, 8, true},
    {"TOSOPPOA_NVPOA", AdoType::Currency, 8, true},
    {"TOSOPPOA_NVNKG", AdoType::Currency, 8, true},
    {"TOSOPPOA_IVNPG", AdoType::Currency, 8, true},
    {"TOSOPPOA_IVUTG", AdoType::Currency, 8, true},
    {"TOSOPPOA_IVPOA", AdoType::Currency, 8, true},
    {"TOSOPPOA_ASNKG", AdoType::Single, 8, true},
    {"TOSOPPOA_AMUTG", AdoType::Currency, 8, true},
    {"TOSOPPOA_AMNKG", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM01M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM02M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM03M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM04M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM05M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM06M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM07M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM08M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM09M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM10M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM11M", AdoType::Currency, 8, true},
    {"TOSOPPOA_AM12M", AdoType::Currency, 8, true},
    {"TOSOPPOA_IVNKG", AdoType::Currency, 8, true},
    {"TOSOPPOA_KVNKG", AdoType::Currency, 8, true},
    {"TOSOPPOA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSOPPOA_422Ix[] = {{"TOSOPPOA_ISP+TOSOPPOA_RBR+TOSOPPOA_POZ", false, false}};

constexpr ColumnDef kTOSOZKOA_423[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSOZKOA_ISP", AdoType::VarWChar, 3, false},
    {"TOSOZKOA_RBR", AdoType::Integer, 6, false},
    {"TOSOZKOA_DAT", kDate, 0, true},
    {"TOSOZKOA_DOD", kDate, 0, true},
    {"TOSOZKOA_DDO", kDate, 0, true},
    {"TOSOZKOA_TXT", AdoType::VarWChar, 250, true},
    {"TOSOZKOA_STA", AdoType::SmallInt, 0, true},
    {"TOSOZKOA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSOZKOA_423Ix[] = {{"TOSOZKOA_ISP+TOSOZKOA_RBR", true, true}};

constexpr ColumnDef kTOSOPKOA_424[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSOPKOA_ISP", AdoType::VarWChar, 3, false},
    {"TOSOPKOA_RBR", AdoType::Integer, 6, false},
    {"TOSOPKOA_DAT", kDate, 0, false},
    {"TOSOPKOA_POZ", AdoType::Integer, 6, false},
    {"TOSOPKOA_SOS", AdoType::VarWChar, 20, false},
    {"TOSOPKOA_NAZ", AdoType::VarWChar, 60, true},
    {"TOSOPKOA_JED", AdoType::VarWChar, 4, true},
    {"TOSOPKOA_KON", AdoType::VarWChar, 8, true},
    {"TOSOPKOA_AGR", AdoType::VarWChar, 12, true},
    {"TOSOPKOA_DNAB", kDate, 0, true},
    {"TOSOPKOA_DUPO", kDate, 0, true},
    {"TOSOPKOA_NABV", AdoType::Currency, 8, true},
    {"TOSOPKOA_ISPV", AdoType::Currency, 8, true},
    {"TOSOPKOA_SADV", AdoType::Currency, 8, true},
    {"TOSOPKOA_DOTU", kDate, 0, true},
    {"TOSOPKOA_DOBRA", kDate, 0, true},
    {"TOSOPKOA_NVNPG", AdoType::Currency, 8, true},
    {"TOSOPKOA_NVUTG", AdoType::Currency, 8, true},
    {"TOSOPKOA_NVPOA", AdoType::Currency, 8, true},
    {"TOSOPKOA_NVNKG", AdoType::Currency, 8, true},
    {"TOSOPKOA_IVNPG", AdoType::Currency, 8, true},
    {"TOSOPKOA_IVUTG", AdoType::Currency, 8, true},
    {"TOSOPKOA_IVPOA", AdoType::Currency, 8, true},
    {"TOSOPKOA_ASNKG", AdoType::Single, 8, true},
    {"TOSOPKOA_AMUTG", AdoType::Currency, 8, true},
    {"TOSOPKOA_AMNKG", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM01M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM02M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM03M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM04M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM05M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM06M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM07M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM08M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM09M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM10M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM11M", AdoType::Currency, 8, true},
    {"TOSOPKOA_AM12M", AdoType::Currency, 8, true},
    {"TOSOPKOA_IVNKG", AdoType::Currency, 8, true},
    {"TOSOPKOA_KVNKG", AdoType::Currency, 8, true},
    {"TOSOPKOA_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSOPKOA_424Ix[] = {{"TOSOPKOA_ISP+TOSOPKOA_RBR+TOSOPKOA_POZ", false, false}};

constexpr ColumnDef kTOSOREV2_432[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TOSOREV2_ISP", AdoType::VarWChar, 3, false},
    {"TOSOREV2_RBR", AdoType::Integer, 6, false},
    {"TOSOREV2_DAT", kDate, 0, false},
    {"TOSOREV2_SOS", AdoType::VarWChar, 20, true},
    {"TOSOREV2_NAZ", AdoType::VarWChar, 60, true},
    {"TOSOREV2_DNAB", kDate, 0, true},
    {"TOSOREV2_DUPO", kDate, 0, true},
    {"TOSOREV2_AMST", AdoType::Single, 0, true},
    {"TOSOREV2_BRMJE", AdoType::Single, 0, true},
    {"TOSOREV2_KFCREV", AdoType::Single, 0, true},
    {"TOSOREV2_NABV", AdoType::Currency, 0, true},
    {"TOSOREV2_ISPV", AdoType::Currency, 0, true},
    {"TOSOREV2_AMUTG", AdoType::Currency, 0, true},
    {"TOSOREV2_STVISPV", AdoType::Currency, 0, true},
    {"TOSOREV2_REVNABV", AdoType::Currency, 0, true},
    {"TOSOREV2_REVISPV", AdoType::Currency, 0, true},
    {"TOSOREV2_REZREV", AdoType::Currency, 0, true},
    {"TOSOREV2_SADV", AdoType::Currency, 0, true},
    {"TOSOREV2_STA", AdoType::SmallInt, 0, true},
    {"TOSOREV2_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTOSOREV2_432Ix[] = {{"TOSOREV2_ISP+TOSOREV2_RBR", true, true}};

constexpr ColumnDef kTSIK_451[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TSIK_SIF", AdoType::VarWChar, 20, false},
    {"TSIK_NAZ", AdoType::VarWChar, 60, true},
    {"TSIK_JED", AdoType::VarWChar, 4, true},
    {"TSIK_KON", AdoType::VarWChar, 8, true},
    {"TSIK_AGR", AdoType::VarWChar, 12, true},
    {"TSIK_DNAB", kDate, 0, true},
    {"TSIK_DUPO", kDate, 0, true},
    {"TSIK_OGRA", AdoType::VarWChar, 4, true},
    {"TSIK_OPRO", AdoType::VarWChar, 40, true},
    {"TSIK_ORAC", AdoType::VarWChar, 40, true},
    {"TSIK_ODOB", AdoType::VarWChar, 40, true},
    {"TSIK_OOSO", AdoType::VarWChar, 40, true},
    {"TSIK_ONAP", AdoType::VarWChar, 40, true},
    {"TSIK_KOL", AdoType::Single, 8, true},
    {"TSIK_NABV", AdoType::Currency, 8, true},
    {"TSIK_ISPV", AdoType::Currency, 8, true},
    {"TSIK_SADV", AdoType::Currency, 8, true},
    {"TSIK_DOTU", kDate, 0, true},
    {"TSIK_DOBRA", kDate, 0, true},
    {"TSIK_NVNPG", AdoType::Currency, 8, true},
    {"TSIK_NVUTG", AdoType::Currency, 8, true},
    {"TSIK_NVPOA", AdoType::Currency, 8, true},
    {"TSIK_NVNKG", AdoType::Currency, 8, true},
    {"TSIK_IVNPG", AdoType::Currency, 8, true},
    {"TSIK_IVUTG", AdoType::Currency, 8, true},
    {"TSIK_IVPOA", AdoType::Currency, 8, true},
    {"TSIK_ASNKG", AdoType::Single, 8, true},
    {"TSIK_AMNKG", AdoType::Currency, 8, true},
    {"TSIK_AM01M", AdoType::Currency, 8, true},
    {"TSIK_AM02M", AdoType::Currency, 8, true},
    {"TSIK_AM03M", AdoType::Currency, 8, true},
    {"TSIK_AM04M", AdoType::Currency, 8, true},
    {"TSIK_AM05M", AdoType::Currency, 8, true},
    {"TSIK_AM06M", AdoType::Currency, 8, true},
    {"TSIK_AM07M", AdoType::Currency, 8, true},
    {"TSIK_AM08M", AdoType::Currency, 8, true},
    {"TSIK_AM09M", AdoType::Currency, 8, true},
    {"TSIK_AM10M", AdoType::Currency, 8, true},
    {"TSIK_AM11M", AdoType::Currency, 8, true},
    {"TSIK_AM12M", AdoType::Currency, 8, true},
    {"TSIK_IVNKG", AdoType::Currency, 8, true},
    {"TSIK_KVNKG", AdoType::Currency, 8, true},
    {"TSIK_SEL", AdoType::SmallInt, 0, true},
    {"TSIK_AKT", AdoType::SmallInt, 0, true},
    {"TSIK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTSIK_451Ix[] = {{"TSIK_SIF", true, true}};

constexpr ColumnDef kTSIP_461[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TSIP_ISP", AdoType::VarWChar, 3, false},
    {"TSIP_RBR", AdoType::Single, 0, false},
    {"TSIP_DAT", kDate, 0, false},
    {"TSIP_SSI", AdoType::VarWChar, 20, false},
    {"TSIP_TXT", AdoType::VarWChar, 40, true},
    {"TSIP_KOL", AdoType::Single, 8, true},
    {"TSIP_NABV", AdoType::Currency, 8, true},
    {"TSIP_ISPV", AdoType::Currency, 8, true},
    {"TSIP_SADV", AdoType::Currency, 8, true},
    {"TSIP_STA", AdoType::SmallInt, 0, true},
    {"TSIP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTSIP_461Ix[] = {{"AUTOID", false, false}};

constexpr ColumnDef kTODI_491[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"TODI_SIF", AdoType::Integer, 0, false},
    {"TODI_NAZ", AdoType::VarWChar, 60, true},
    {"TODI_ISP", AdoType::VarWChar, 60, true},
    {"TODI_NAB", kDate, 0, true},
    {"TODI_RAS", kDate, 0, true},
    {"TODI_NVR", AdoType::Currency, 8, true},
    {"TODI_KVR", AdoType::Currency, 8, true},
    {"TODI_ICI", AdoType::Single, 8, true},
    {"TODI_RNV", AdoType::Currency, 8, true},
    {"TODI_RKV", AdoType::Currency, 8, true},
    {"TODI_AGR", AdoType::VarWChar, 12, true},
    {"TODI_VTR", AdoType::Single, 8, true},
    {"TODI_SOT", AdoType::Single, 8, true},
    {"TODI_IOT", AdoType::Currency, 8, true},
    {"TODI_IIS", AdoType::Currency, 8, true},
    {"TODI_KVNKG", AdoType::Currency, 8, true},
    {"TODI_AOP", AdoType::VarWChar, 3, true},
    {"TODI_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kTODI_491Ix[] = {{"TODI_SIF", true, true}};

constexpr ColumnDef kOTPADTZUP_740[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTZUP_ONTO_ID", AdoType::Integer, 0, true},
    {"OTPADTZUP_ONTO_NAZIV", AdoType::VarWChar, 120, true},
};

constexpr IndexDef kOTPADTZUP_740Ix[] = {{"OTPADTZUP_ONTO_ID", true, true}};

constexpr ColumnDef kOTPADTOIG_741[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTOIG_ONTO_ID", AdoType::Integer, 0, true},
    {"OTPADTOIG_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTOIG_ONTO_ZUPANIJAID", AdoType::Integer, 0, true},
};

constexpr IndexDef kOTPADTOIG_741Ix[] = {{"OTPADTOIG_ONTO_ID", true, true}};

constexpr ColumnDef kOTPADTNAS_742[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTNAS_ONTO_ID", AdoType::Integer, 0, true},
    {"OTPADTNAS_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTNAS_ONTO_ZUPANIJAID", AdoType::Integer, 0, true},
    {"OTPADTNAS_ONTO_OPCINAGRADID", AdoType::Integer, 0, true},
};

constexpr IndexDef kOTPADTNAS_742Ix[] = {{"OTPADTNAS_ONTO_ID", true, true}};

constexpr ColumnDef kOTPADTLOK_743[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTLOK_ONTO_LOKACIJAID", AdoType::Integer, 0, true},
    {"OTPADTLOK_ONTO_NAZIVLOKACIJE", AdoType::VarWChar, 120, true},
    {"OTPADTLOK_ONTO_PARTNERID", AdoType::VarWChar, 10, true},
    {"OTPADTLOK_ONTO_PARTNERNAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTLOK_ONTO_PARTNEROIB", AdoType::VarWChar, 11, true},
    {"OTPADTLOK_ONTO_NASELJEID", AdoType::Integer, 0, true},
    {"OTPADTLOK_ONTO_OPCINAGRADID", AdoType::Integer, 0, true},
    {"OTPADTLOK_ONTO_ZUPANIJAID", AdoType::Integer, 0, true},
    {"OTPADTLOK_ONTO_ULICA", AdoType::VarWChar, 120, true},
    {"OTPADTLOK_ONTO_KUCNIBROJ", AdoType::VarWChar, 120, true},
    {"OTPADTLOK_ONTO_OPIS", AdoType::VarWChar, 120, true},
    {"OTPADTLOK_ONTO_LOKACIJAIZSUMPA", AdoType::SmallInt, 0, true},
    {"OTPADTLOK_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTLOK_743Ix[] = {{"OTPADTLOK_ONTO_LOKACIJAID", false, false}};

constexpr ColumnDef kOTPADTKBO_761[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTKBO_SIF", AdoType::VarWChar, 20, false},
    {"OTPADTKBO_SIF1DJE", AdoType::VarWChar, 2, true},
    {"OTPADTKBO_SIF2PRO", AdoType::VarWChar, 2, true},
    {"OTPADTKBO_SIF3VRS", AdoType::VarWChar, 2, true},
    {"OTPADTKBO_SIF4OPA", AdoType::VarWChar, 1, true},
    {"OTPADTKBO_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADTKBO_ONTO_ID", AdoType::Integer, 0, true},
    {"OTPADTKBO_ONTO_KOMUNALNI", AdoType::SmallInt, 0, true},
    {"OTPADTKBO_ONTO_NAZIV", AdoType::VarWChar, 250, true},
    {"OTPADTKBO_ONTO_OPASNI", AdoType::SmallInt, 0, true},
    {"OTPADTKBO_ONTO_OZNAKA", AdoType::VarWChar, 10, true},
    {"OTPADTKBO_ONTO_OZNAKAZAPISA", AdoType::VarWChar, 10, true},
    {"OTPADTKBO_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTKBO_761Ix[] = {{"OTPADTKBO_SIF", true, true}};

constexpr ColumnDef kOTPADTNKD_762[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTNKD_SIF", AdoType::VarWChar, 10, false},
    {"OTPADTNKD_NAZ", AdoType::VarWChar, 120, true},
    {"OTPADTNKD_ONTO_ID", AdoType::Integer, 0, true},
    {"OTPADTNKD_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTNKD_ONTO_OZNAKA", AdoType::VarWChar, 10, true},
};

constexpr IndexDef kOTPADTNKD_762Ix[] = {{"OTPADTNKD_SIF", true, true}};

constexpr ColumnDef kOTPADTTOT_763[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTTOT_ONTO_TIPOTPADAID", AdoType::Integer, 0, true},
    {"OTPADTTOT_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTTOT_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTTOT_763Ix[] = {{"OTPADTTOT_ONTO_TIPOTPADAID", true, true}};

constexpr ColumnDef kOTPADTHOO_764[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTHOO_ONTO_OZNAKAHID", AdoType::Integer, 0, true},
    {"OTPADTHOO_ONTO_SIFRA", AdoType::VarWChar, 10, true},
    {"OTPADTHOO_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTHOO_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTHOO_764Ix[] = {{"OTPADTHOO_ONTO_OZNAKAHID", true, true}};

constexpr ColumnDef kOTPADTFSO_765[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTFSO_ONTO_FIZIKALNOSVOJSTVOOTPADAID", AdoType::Integer, 0, true},
    {"OTPADTFSO_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTFSO_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTFSO_765Ix[] = {{"OTPADTFSO_ONTO_FIZIKALNOSVOJSTVOOTPADAID", true, true}};

constexpr ColumnDef kOTPADTNPO_766[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTNPO_ONTO_NACINPAKIRANJAOTPADAID", AdoType::Integer, 0, true},
    {"OTPADTNPO_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTNPO_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTNPO_766Ix[] = {{"OTPADTNPO_ONTO_NACINPAKIRANJAOTPADAID", true, true}};

constexpr ColumnDef kOTPADTNPR_767[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTNPR_ONTO_NACINPRIJEVOZAID", AdoType::Integer, 0, true},
    {"OTPADTNPR_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTNPR_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTNPR_767Ix[] = {{"OTPADTNPR_ONTO_NACINPRIJEVOZAID", true, true}};

constexpr ColumnDef kOTPADTVDJ_768[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADTVDJ_ONTO_VRSTADJELATNOSTIID", AdoType::Integer, 0, true},
    {"OTPADTVDJ_ONTO_NAZIV", AdoType::VarWChar, 120, true},
    {"OTPADTVDJ_ONTO_AKTIVAN", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADTVDJ_768Ix[] = {{"OTPADTVDJ_ONTO_VRSTADJELATNOSTIID", true, true}};

constexpr ColumnDef kOTPADONTO_771[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADONTO_JED", AdoType::VarWChar, 4, false},
    {"OTPADONTO_KBO", AdoType::VarWChar, 20, false},
    {"OTPADONTO_ALI", AdoType::VarWChar, 40, true},
    {"OTPADONTO_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADONTO_TIP", AdoType::Integer, 0, true},
    {"OTPADONTO_STA", AdoType::Integer, 0, true},
    {"OTPADONTO_SAK", AdoType::Integer, 0, true},
    {"OTPADONTO_ROD", kDate, 0, true},
    {"OTPADONTO_RDO", kDate, 0, true},
    {"OTPADONTO_PLO_TOT", AdoType::Integer, 0, true},
    {"OTPADONTO_PLO_HOO", AdoType::VarWChar, 250, true},
    {"OTPADONTO_PLO_FSO", AdoType::Integer, 0, true},
    {"OTPADONTO_PLO_FSOOST", AdoType::VarWChar, 250, true},
    {"OTPADONTO_PLO_NPO", AdoType::Integer, 0, true},
    {"OTPADONTO_PLO_OPIS", AdoType::LongVarWChar, 800, true},
    {"OTPADONTO_USR", AdoType::VarWChar, 20, true},
    {"OTPADONTO_TIMESTAMP", AdoType::VarWChar, 20, true},
    {"OTPADONTO_ONTO_ONTOID", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_LOKACIJAID", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_KLJUCNIBROJOTPADAID", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_ODGOVORNAOSOBA", AdoType::VarWChar, 40, true},
    {"OTPADONTO_ONTO_SAKRIVEN", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_STATUS", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_TIP", AdoType::Integer, 0, true},
    {"OTPADONTO_ONTO_VRIJEDIOD", kDate, 0, true},
    {"OTPADONTO_ONTO_VRIJEDIDO", kDate, 0, true},
};

constexpr IndexDef kOTPADONTO_771Ix[] = {{"OTPADONTO_JED+OTPADONTO_KBO", true, true}};

constexpr ColumnDef kOTPADPLO_772[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADPLO_JED", AdoType::VarWChar, 4, false},
    {"OTPADPLO_KBO", AdoType::VarWChar, 20, false},
    {"OTPADPLO_RBR", AdoType::Integer, 6, false},
    {"OTPADPLO_BROJPLO", AdoType::VarWChar, 30, false},
    {"OTPADPLO_TIP", AdoType::VarWChar, 3, false},
    {"OTPADPLO_DAT", kDate, 0, false},
    {"OTPADPLO_TIME", kDate, 0, true},
    {"OTPADPLO_KOLKG", AdoType::Single, 0, true},
    {"OTPADPLO_KOLM3", AdoType::Single, 0, true},
    {"OTPADPLO_NOM", AdoType::Integer, 0, true},
    {"OTPADPLO_TOT", AdoType::Integer, 0, true},
    {"OTPADPLO_HOO", AdoType::VarWChar, 250, true},
    {"OTPADPLO_FSO", AdoType::Integer, 0, true},
    {"OTPADPLO_FSOOST", AdoType::VarWChar, 250, true},
    {"OTPADPLO_NPO", AdoType::Integer, 0, true},
    {"OTPADPLO_NPOBRP", AdoType::Integer, 0, true},
    {"OTPADPLO_OPIS", AdoType::LongVarWChar, 800, true},
    {"OTPADPLO_POSILJATELJ_PAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_POSILJATELJ_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_POSILJATELJ_TIP", AdoType::Integer, 0, true},
    {"OTPADPLO_POSILJATELJ_OIBMB", AdoType::VarWChar, 20, true},
    {"OTPADPLO_POSILJATELJ_NKD", AdoType::VarWChar, 10, true},
    {"OTPADPLO_POSILJATELJ_KOS", AdoType::VarWChar, 30, true},
    {"OTPADPLO_POSILJATELJ_KPO", AdoType::VarWChar, 30, true},
    {"OTPADPLO_POSILJATELJ_POLLOK", AdoType::Integer, 0, true},
    {"OTPADPLO_POSILJATELJ_POLNAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_POSILJATELJ_VLAPAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_POSILJATELJ_VLANAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_POSILJATELJ_OZNIZV", AdoType::Integer, 0, true},
    {"OTPADPLO_POSILJATELJ_OZNNAM", AdoType::Integer, 0, true},
    {"OTPADPLO_POSILJATELJ_DATPRE", kDate, 0, true},
    {"OTPADPLO_POSILJATELJ_VRIPRE", kDate, 0, true},
    {"OTPADPLO_POSILJATELJ_OSPRED", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_PAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_PRIJEVOZNIK_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_PRIJEVOZNIK_TIP", AdoType::Integer, 0, true},
    {"OTPADPLO_PRIJEVOZNIK_OIBMB", AdoType::VarWChar, 20, true},
    {"OTPADPLO_PRIJEVOZNIK_OZP", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_KOS", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_KPO", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_NPRID", AdoType::Integer, 0, true},
    {"OTPADPLO_PRIJEVOZNIK_REGOZN", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_OSPREU", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIJEVOZNIK_DATPRE", kDate, 0, true},
    {"OTPADPLO_PRIJEVOZNIK_VRIPRE", kDate, 0, true},
    {"OTPADPLO_PRIJEVOZNIK_OSPRED", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIMATELJ_PAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_PRIMATELJ_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_PRIMATELJ_TIP", AdoType::Integer, 0, true},
    {"OTPADPLO_PRIMATELJ_OIBMB", AdoType::VarWChar, 20, true},
    {"OTPADPLO_PRIMATELJ_OZP", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIMATELJ_KOS", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIMATELJ_KPO", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIMATELJ_ODRLOK", AdoType::Integer, 0, true},
    {"OTPADPLO_PRIMATELJ_ODRNAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_PRIMATELJ_OSPREU", AdoType::VarWChar, 30, true},
    {"OTPADPLO_PRIMATELJ_DATVAG", kDate, 0, true},
    {"OTPADPLO_PRIMATELJ_VRIVAG", kDate, 0, true},
    {"OTPADPLO_PRIMATELJ_PREKOL", AdoType::Double, 0, true},
    {"OTPADPLO_POSREDNIK_PAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_POSREDNIK_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_POSREDNIK_TIP", AdoType::Integer, 0, true},
    {"OTPADPLO_POSREDNIK_OIBMB", AdoType::VarWChar, 20, true},
    {"OTPADPLO_POSREDNIK_OZP", AdoType::VarWChar, 30, true},
    {"OTPADPLO_POSREDNIK_KOS", AdoType::VarWChar, 30, true},
    {"OTPADPLO_POSREDNIK_KPO", AdoType::VarWChar, 30, true},
    {"OTPADPLO_OBRADJIVAC_PAR", AdoType::VarWChar, 10, true},
    {"OTPADPLO_OBRADJIVAC_NAZ", AdoType::VarWChar, 250, true},
    {"OTPADPLO_OBRADJIVAC_TIP", AdoType::Integer, 0, true},
    {"OTPADPLO_OBRADJIVAC_OIBMB", AdoType::VarWChar, 20, true},
    {"OTPADPLO_OBRADJIVAC_OZP", AdoType::VarWChar, 30, true},
    {"OTPADPLO_OBRADJIVAC_KOS", AdoType::VarWChar, 30, true},
    {"OTPADPLO_OBRADJIVAC_KPO", AdoType::VarWChar, 30, true},
    {"OTPADPLO_OBRADJIVAC_DATZAV", kDate, 0, true},
    {"OTPADPLO_OBRADJIVAC_POSOBR", AdoType::VarWChar, 30, true},
    {"OTPADPLO_OBRADJIVAC_OSPOTV", AdoType::VarWChar, 30, true},
    {"OTPADPLO_NAPOMENA_NAP", AdoType::LongVarWChar, 800, true},
    {"OTPADPLO_ONTO_PRATECILISTID", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_STATUSPRATECEGLISTAID", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_STORNO", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_POVRAT", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_VERZIJA", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_STARAVERZIJA", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_UNOSPREKOWEBSERVISA", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_ULOGENAPL", AdoType::VarWChar, 255, true},
    {"OTPADPLO_ONTO_MRDOZNAKAID", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_SPREMNICINAJAVNOJPOVRSINI", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_OZNAKAPOSEBNEKATEGORIJEID", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_OPASNOSTOTPADAID", AdoType::Integer, 0, true},
    {"OTPADPLO_ONTO_PORIJEKLAOTPADA", AdoType::VarWChar, 255, true},
    {"OTPADPLO_ONTO_SCENARIJ", AdoType::VarWChar, 255, true},
    {"OTPADPLO_ONTO_ROWVERSION", AdoType::VarWChar, 255, true},
    {"OTPADPLO_USR", AdoType::VarWChar, 20, true},
    {"OTPADPLO_STA", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADPLO_772Ix[] = {{"OTPADPLO_JED+OTPADPLO_KBO+OTPADPLO_RBR", false, false}};

constexpr ColumnDef kOTPADOTKBL_773[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADOTKBL_JED", AdoType::VarWChar, 4, false},
    {"OTPADOTKBL_ISP", AdoType::VarWChar, 3, false},
    {"OTPADOTKBL_RBR", AdoType::Integer, 6, false},
    {"OTPADOTKBL_DAT", kDate, 0, false},
    {"OTPADOTKBL_RBI", AdoType::Integer, 6, false},
    {"OTPADOTKBL_SIFSTR", AdoType::VarWChar, 10, true},
    {"OTPADOTKBL_NAZSTR", AdoType::VarWChar, 80, true},
    {"OTPADOTKBL_ULISTR", AdoType::VarWChar, 40, true},
    {"OTPADOTKBL_DRZSTR", AdoType::VarWChar, 3, true},
    {"OTPADOTKBL_PTTSTR", AdoType::VarWChar, 5, true},
    {"OTPADOTKBL_MJESTR", AdoType::VarWChar, 40, true},
    {"OTPADOTKBL_OIBSTR", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_OPCSTR", AdoType::VarWChar, 3, true},
    {"OTPADOTKBL_STPPOR", AdoType::Single, 0, true},
    {"OTPADOTKBL_STPPRZ", AdoType::Single, 0, true},
    {"OTPADOTKBL_NACPLA", AdoType::VarWChar, 30, true},
    {"OTPADOTKBL_POROTP", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_NAPOMENA", AdoType::VarWChar, 255, true},
    {"OTPADOTKBL_POZ01_ART", AdoType::VarWChar, 25, true},
    {"OTPADOTKBL_POZ02_ART", AdoType::VarWChar, 25, true},
    {"OTPADOTKBL_POZ03_ART", AdoType::VarWChar, 25, true},
    {"OTPADOTKBL_POZ04_ART", AdoType::VarWChar, 25, true},
    {"OTPADOTKBL_POZ05_ART", AdoType::VarWChar, 25, true},
    {"OTPADOTKBL_POZ01_KBO", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_POZ02_KBO", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_POZ03_KBO", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_POZ04_KBO", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_POZ05_KBO", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_POZ01_NART", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_POZ02_NART", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_POZ03_NART", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_POZ04_NART", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_POZ05_NART", AdoType::VarWChar, 120, true},
    {"OTPADOTKBL_POZ01_JART", AdoType::VarWChar, 4, true},
    {"OTPADOTKBL_POZ02_JART", AdoType::VarWChar, 4, true},
    {"OTPADOTKBL_POZ03_JART", AdoType::VarWChar, 4, true},
    {"OTPADOTKBL_POZ04_JART", AdoType::VarWChar, 4, true},
    {"OTPADOTKBL_POZ05_JART", AdoType::VarWChar, 4, true},
    {"OTPADOTKBL_POZ01_KOL", AdoType::Single, 0, true},
    {"OTPADOTKBL_POZ02_KOL", AdoType::Single, 0, true},
    {"OTPADOTKBL_POZ03_KOL", AdoType::Single, 0, true},
    {"OTPADOTKBL_POZ04_KOL", AdoType::Single, 0, true},
    {"OTPADOTKBL_POZ05_KOL", AdoType::Single, 0, true},
    {"OTPADOTKBL_POZ01_CIJ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ02_CIJ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ03_CIJ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ04_CIJ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ05_CIJ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ01_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ02_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ03_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ04_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ05_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ01_IPOR", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ02_IPOR", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ03_IPOR", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ04_IPOR", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ05_IPOR", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ01_IPRZ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ02_IPRZ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ03_IPRZ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ04_IPRZ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ05_IPRZ", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ01_UIZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ02_UIZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ03_UIZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ04_UIZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_POZ05_UIZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_IZN", AdoType::Currency, 0, true},
    {"OTPADOTKBL_USR", AdoType::VarWChar, 20, true},
    {"OTPADOTKBL_STA", AdoType::SmallInt, 0, true},
};

constexpr IndexDef kOTPADOTKBL_773Ix[] = {{"OTPADOTKBL_JED+OTPADOTKBL_ISP+OTPADOTKBL_RBR", false, false}};

constexpr ColumnDef kOTPADONTOP_779[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADONTOP_JED", AdoType::VarWChar, 4, false},
    {"OTPADONTOP_KBO", AdoType::VarWChar, 20, false},
    {"OTPADONTOP_DAT", kDate, 0, true},
    {"OTPADONTOP_ISP", AdoType::VarWChar, 20, true},
    {"OTPADONTOP_KUL", AdoType::Single, 0, true},
    {"OTPADONTOP_KIZ", AdoType::Single, 0, true},
    {"OTPADONTOP_KST", AdoType::Single, 0, true},
    {"OTPADONTOP_NAP", AdoType::VarWChar, 250, true},
    {"OTPADONTOP_VBI", AdoType::VarWChar, 20, true},
    {"OTPADONTOP_STA", AdoType::SmallInt, 0, true},
    {"OTPADONTOP_USR", AdoType::VarWChar, 20, true},
    {"OTPADONTOP_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kOTPADONTOP_779Ix[] = {{"OTPADONTOP_JED+OTPADONTOP_KBO+OTPADONTOP_DAT", false, false}};

constexpr ColumnDef kOTPADOBRPAR_781[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADOBRPAR_RBR", AdoType::VarWChar, 7, false},
    {"OTPADOBRPAR_NAZ", AdoType::VarWChar, 60, true},
    {"OTPADOBRPAR_GMOBR", AdoType::VarWChar, 7, true},
    {"OTPADOBRPAR_ISP", AdoType::SmallInt, 0, true},
    {"OTPADOBRPAR_DOBR", kDate, 8, true},
    {"OTPADOBRPAR_DDOS", kDate, 8, true},
    {"OTPADOBRPAR_DISP", kDate, 8, true},
    {"OTPADOBRPAR_JOPPD", AdoType::VarWChar, 10, true},
    {"OTPADOBRPAR_STA", AdoType::SmallInt, 0, true},
    {"OTPADOBRPAR_AKT", AdoType::SmallInt, 0, true},
    {"OTPADOBRPAR_USR", AdoType::VarWChar, 20, true},
    {"OTPADOBRPAR_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kOTPADOBRPAR_781Ix[] = {{"OTPADOBRPAR_RBR", true, true}};

constexpr ColumnDef kOTPADOBRSTR_782[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADOBRSTR_OBR", AdoType::VarWChar, 7, false},
    {"OTPADOBRSTR_STR", AdoType::VarWChar, 10, false},
    {"OTPADOBRSTR_OPC", AdoType::VarWChar, 3, false},
    {"OTPADOBRSTR_NAZSTR", AdoType::VarWChar, 40, true},
    {"OTPADOBRSTR_MJESTR", AdoType::VarWChar, 40, true},
    {"OTPADOBRSTR_OIBSTR", AdoType::VarWChar, 20, true},
    {"OTPADOBRSTR_GMOBR", AdoType::VarWChar, 7, true},
    {"OTPADOBRSTR_DOBR", kDate, 8, true},
    {"OTPADOBRSTR_OSNZAPO", AdoType::Currency, 0, true},
    {"OTPADOBRSTR_POR", AdoType::Integer, 0, true},
    {"OTPADOBRSTR_PORESTP", AdoType::Single, 0, true},
    {"OTPADOBRSTR_POREIZN", AdoType::Currency, 0, true},
    {"OTPADOBRSTR_PRZ", AdoType::Integer, 0, true},
    {"OTPADOBRSTR_PRIRSTP", AdoType::Single, 0, true},
    {"OTPADOBRSTR_PRIRIZN", AdoType::Currency, 0, true},
    {"OTPADOBRSTR_USR", AdoType::VarWChar, 20, true},
    {"OTPADOBRSTR_TIMESTAMP", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kOTPADOBRSTR_782Ix[] = {{"OTPADOBRSTR_OBR+OTPADOBRSTR_STR+OTPADOBRSTR_OPC", true, true}};

constexpr ColumnDef kOTPADOBRNZP_783[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"OTPADOBRNZP_OBR", AdoType::VarWChar, 7, true},
    {"OTPADOBRNZP_SIF", AdoType::VarWChar, 20, true},
    {"OTPADOBRNZP_GRU", AdoType::VarWChar, 20, true},
    {"OTPADOBRNZP_SZB", AdoType::SmallInt, 0, true},
    {"OTPADOBRNZP_HNZP", AdoType::SmallInt, 0, true},
    {"OTPADOBRNZP_VNZP", AdoType::SmallInt, 0, true},
    {"OTPADOBRNZP_VPNZP", AdoType::VarWChar, 3, true},
    {"OTPADOBRNZP_IZNOS", AdoType::Currency, 0, true},
    {"OTPADOBRNZP_UPAR", AdoType::VarWChar, 30, true},
    {"OTPADOBRNZP_UNAZ", AdoType::VarWChar, 70, true},
    {"OTPADOBRNZP_UADR", AdoType::VarWChar, 70, true},
    {"OTPADOBRNZP_UKBR", AdoType::VarWChar, 16, true},
    {"OTPADOBRNZP_UMJE", AdoType::VarWChar, 35, true},
    {"OTPADOBRNZP_UPTT", AdoType::VarWChar, 16, true},
    {"OTPADOBRNZP_UDRZ", AdoType::VarWChar, 3, true},
    {"OTPADOBRNZP_UZRN", AdoType::VarWChar, 18, true},
    {"OTPADOBRNZP_UIBAN", AdoType::VarWChar, 21, true},
    {"OTPADOBRNZP_UDMOD", AdoType::VarWChar, 2, true},
    {"OTPADOBRNZP_UMOD", AdoType::VarWChar, 2, true},
    {"OTPADOBRNZP_UPNB", AdoType::VarWChar, 22, true},
    {"OTPADOBRNZP_PPAR", AdoType::VarWChar, 30, true},
    {"OTPADOBRNZP_PNAZ", AdoType::VarWChar, 70, true},
    {"OTPADOBRNZP_PADR", AdoType::VarWChar, 70, true},
    {"OTPADOBRNZP_PKBR", AdoType::VarWChar, 16, true},
    {"OTPADOBRNZP_PMJE", AdoType::VarWChar, 35, true},
    {"OTPADOBRNZP_PPTT", AdoType::VarWChar, 16, true},
    {"OTPADOBRNZP_PDRZ", AdoType::VarWChar, 3, true},
    {"OTPADOBRNZP_PZRN", AdoType::VarWChar, 18, true},
    {"OTPADOBRNZP_PIBAN", AdoType::VarWChar, 21, true},
    {"OTPADOBRNZP_PDMOD", AdoType::VarWChar, 2, true},
    {"OTPADOBRNZP_PMOD", AdoType::VarWChar, 2, true},
    {"OTPADOBRNZP_PPNB", AdoType::VarWChar, 22, true},
    {"OTPADOBRNZP_STOB", AdoType::VarWChar, 4, true},
    {"OTPADOBRNZP_SOPL", AdoType::VarWChar, 4, true},
    {"OTPADOBRNZP_OPIS", AdoType::VarWChar, 140, true},
    {"OTPADOBRNZP_OPIS2", AdoType::VarWChar, 35, true},
    {"OTPADOBRNZP_DVAL", kDate, 0, true},
    {"OTPADOBRNZP_DPOD", kDate, 0, true},
    {"OTPADOBRNZP_SEL", AdoType::SmallInt, 0, true},
    {"OTPADOBRNZP_AKT", AdoType::SmallInt, 0, true},
    {"OTPADOBRNZP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kOTPADOBRNZP_783Ix[] = {{"OTPADOBRNZP_OBR+OTPADOBRNZP_SIF", true, true}};

constexpr ColumnDef kISNOME_801[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISNOME_SIF", AdoType::VarWChar, 20, true},
    {"ISNOME_NAZ", AdoType::VarWChar, 250, true},
    {"ISNOME_JM", AdoType::VarWChar, 2, true},
};

constexpr IndexDef kISNOME_801Ix[] = {{"ISNOME_SIF", false, false}};

constexpr ColumnDef kISJMJE_802[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISJMJE_SIF", AdoType::VarWChar, 2, false},
    {"ISJMJE_NAZ", AdoType::VarWChar, 250, true},
    {"ISJMJE_TXT", AdoType::VarWChar, 250, true},
};

constexpr IndexDef kISJMJE_802Ix[] = {{"ISJMJE_SIF", true, true}};

constexpr ColumnDef kISZOBR_811[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISZOBR_IDENT", AdoType::VarWChar, 8, false},
    {"ISZOBR_IDENTADD", AdoType::VarWChar, 1, false},
    {"ISZOBR_GOD", AdoType::VarWChar, 4, false},
    {"ISZOBR_MJE", AdoType::VarWChar, 2, false},
    {"ISZOBR_TOK", AdoType::VarWChar, 1, false},
    {"ISZOBR_VRS", AdoType::VarWChar, 1, true},
    {"ISZOBR_DAT", kDate, 0, true},
    {"ISZOBR_PSIOIB", AdoType::VarWChar, 11, true},
    {"ISZOBR_PSINAZ", AdoType::VarWChar, 100, true},
    {"ISZOBR_PSIADR", AdoType::VarWChar, 100, true},
    {"ISZOBR_DEKOIB", AdoType::VarWChar, 20, true},
    {"ISZOBR_DEKNAZ", AdoType::VarWChar, 100, true},
    {"ISZOBR_DEKADR", AdoType::VarWChar, 100, true},
    {"ISZOBR_DEKZEM", AdoType::VarWChar, 100, true},
    {"ISZOBR_NAP", AdoType::VarWChar, 100, true},
    {"ISZOBR_STA", AdoType::SmallInt, 0, true},
    {"ISZOBR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISZOBR_811Ix[] = {{"ISZOBR_IDENT+ISZOBR_IDENTADD", true, true}};

constexpr ColumnDef kISPOBR_812[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISPOBR_IDENT", AdoType::VarWChar, 8, false},
    {"ISPOBR_IDENTADD", AdoType::VarWChar, 1, false},
    {"ISPOBR_POZ", AdoType::Single, 0, false},
    {"ISPOBR_PDVID", AdoType::VarWChar, 20, true},
    {"ISPOBR_SIFNOME", AdoType::VarWChar, 8, true},
    {"ISPOBR_NAZNOME", AdoType::VarWChar, 250, true},
    {"ISPOBR_JMNOME", AdoType::VarWChar, 2, true},
    {"ISPOBR_VRPO", AdoType::VarWChar, 2, true},
    {"ISPOBR_VRIS", AdoType::VarWChar, 3, true},
    {"ISPOBR_MJIS", AdoType::VarWChar, 1, true},
    {"ISPOBR_VRPR", AdoType::VarWChar, 1, true},
    {"ISPOBR_ZEMNAM", AdoType::VarWChar, 2, true},
    {"ISPOBR_ZEMPOR", AdoType::VarWChar, 2, true},
    {"ISPOBR_KOLJM", AdoType::Single, 0, true},
    {"ISPOBR_NETKG", AdoType::Single, 0, true},
    {"ISPOBR_FAKVR", AdoType::Currency, 0, true},
    {"ISPOBR_STAVR", AdoType::Currency, 0, true},
    {"ISPOBR_STA", AdoType::SmallInt, 0, true},
    {"ISPOBR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISPOBR_812Ix[] = {{"ISPOBR_IDENT+ISPOBR_IDENTADD+ISPOBR_POZ", false, false}};

constexpr ColumnDef kISZDOK_813[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISZDOK_JED", AdoType::VarWChar, 4, false},
    {"ISZDOK_ISP", AdoType::VarWChar, 3, false},
    {"ISZDOK_RBR", AdoType::Integer, 6, false},
    {"ISZDOK_DAT", kDate, 0, true},
    {"ISZDOK_PAR", AdoType::VarWChar, 10, true},
    {"ISZDOK_NPAR", AdoType::VarWChar, 80, true},
    {"ISZDOK_PDVID", AdoType::VarWChar, 20, true},
    {"ISZDOK_TXT", AdoType::VarWChar, 80, true},
    {"ISZDOK_SIFVAL", AdoType::VarWChar, 3, true},
    {"ISZDOK_STATEC", AdoType::Single, 0, true},
    {"ISZDOK_VRPO", AdoType::VarWChar, 2, true},
    {"ISZDOK_VRIS", AdoType::VarWChar, 3, true},
    {"ISZDOK_MJIS", AdoType::VarWChar, 1, true},
    {"ISZDOK_VRPR", AdoType::VarWChar, 1, true},
    {"ISZDOK_ZEMNAM", AdoType::VarWChar, 2, true},
    {"ISZDOK_ZEMPOR", AdoType::VarWChar, 2, true},
    {"ISZDOK_KOLJM", AdoType::Single, 0, true},
    {"ISZDOK_NETKG", AdoType::Single, 0, true},
    {"ISZDOK_FAKVR", AdoType::Currency, 0, true},
    {"ISZDOK_STAVR", AdoType::Currency, 0, true},
    {"ISZDOK_STA", AdoType::SmallInt, 0, true},
    {"ISZDOK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISZDOK_813Ix[] = {{"ISZDOK_JED+ISZDOK_ISP+ISZDOK_RBR", true, true}};

constexpr ColumnDef kISPDOK_814[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISPDOK_JED", AdoType::VarWChar, 4, false},
    {"ISPDOK_ISP", AdoType::VarWChar, 3, false},
    {"ISPDOK_RBR", AdoType::Integer, 6, false},
    {"ISPDOK_DAT", kDate, 0, true},
    {"ISPDOK_PAR", AdoType::VarWChar, 10, true},
    {"ISPDOK_PDVID", AdoType::VarWChar, 20, true},
    {"ISPDOK_XX", AdoType::SmallInt, 0, true},
    {"ISPDOK_POZ", AdoType::Integer, 0, true},
    {"ISPDOK_ART", AdoType::VarWChar, 25, true},
    {"ISPDOK_NART", AdoType::VarWChar, 120, true},
    {"ISPDOK_JART", AdoType::VarWChar, 4, true},
    {"ISPDOK_KOL", AdoType::Single, 0, true},
    {"ISPDOK_JNT", AdoType::Single, 0, true},
    {"ISPDOK_UNT", AdoType::Single, 0, true},
    {"ISPDOK_CUV", AdoType::Currency, 0, true},
    {"ISPDOK_IUV", AdoType::Currency, 0, true},
    {"ISPDOK_TUV", AdoType::Currency, 0, true},
    {"ISPDOK_SSV", AdoType::Single, 0, true},
    {"ISPDOK_ISV", AdoType::Currency, 0, true},
    {"ISPDOK_SIFNOME", AdoType::VarWChar, 8, true},
    {"ISPDOK_NAZNOME", AdoType::VarWChar, 250, true},
    {"ISPDOK_JMNOME", AdoType::VarWChar, 2, true},
    {"ISPDOK_VRPO", AdoType::VarWChar, 2, true},
    {"ISPDOK_VRIS", AdoType::VarWChar, 3, true},
    {"ISPDOK_MJIS", AdoType::VarWChar, 1, true},
    {"ISPDOK_VRPR", AdoType::VarWChar, 1, true},
    {"ISPDOK_ZEMNAM", AdoType::VarWChar, 2, true},
    {"ISPDOK_ZEMPOR", AdoType::VarWChar, 2, true},
    {"ISPDOK_KOLJM", AdoType::Single, 0, true},
    {"ISPDOK_NETKG", AdoType::Single, 0, true},
    {"ISPDOK_FAKVR", AdoType::Currency, 0, true},
    {"ISPDOK_STAVR", AdoType::Currency, 0, true},
    {"ISPDOK_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISPDOK_814Ix[] = {{"ISPDOK_JED+ISPDOK_ISP+ISPDOK_RBR", false, false}};

constexpr ColumnDef kISCMR_815[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISCMR_RBR", AdoType::VarWChar, 20, true},
    {"ISCMR_DAT", kDate, 0, true},
    {"ISCMR_1_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_1_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_1_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_1_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_1_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_1_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_1_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_2_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_2_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_2_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_2_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_2_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_2_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_2_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_3_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_3_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_3_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_3_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_3_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_3_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_3_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_3_KMDOGR", AdoType::Single, 0, true},
    {"ISCMR_4_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_4_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_4_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_4_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_4_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_4_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_4_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_4_KMDOGR", AdoType::Single, 0, true},
    {"ISCMR_4_DATUM", kDate, 0, true},
    {"ISCMR_5_POPLISTE", AdoType::LongVarWChar, 800, true},
    {"ISCMR_6_PAKIRANJE", AdoType::LongVarWChar, 800, true},
    {"ISCMR_9_A_RAZRED", AdoType::VarWChar, 3, true},
    {"ISCMR_9_A_BROJ", AdoType::VarWChar, 4, true},
    {"ISCMR_9_A_PISMO", AdoType::VarWChar, 1, true},
    {"ISCMR_9_A_OPASNOST", AdoType::VarWChar, 3, true},
    {"ISCMR_9_A_SUPSTANCA", AdoType::VarWChar, 4, true},
    {"ISCMR_9_B_RAZRED", AdoType::VarWChar, 3, true},
    {"ISCMR_9_B_BROJ", AdoType::VarWChar, 4, true},
    {"ISCMR_9_B_PISMO", AdoType::VarWChar, 1, true},
    {"ISCMR_9_B_OPASNOST", AdoType::VarWChar, 3, true},
    {"ISCMR_9_B_SUPSTANCA", AdoType::VarWChar, 4, true},
    {"ISCMR_10_STAOZN", AdoType::VarWChar, 20, true},
    {"ISCMR_11_BRUTOTEZ", AdoType::Single, 0, true},
    {"ISCMR_12_VOLUMEN", AdoType::Single, 0, true},
    {"ISCMR_13_UPUTE", AdoType::LongVarWChar, 800, true},
    {"ISCMR_14_PARITET", AdoType::VarWChar, 3, true},
    {"ISCMR_14_MJESTO", AdoType::VarWChar, 40, true},
    {"ISCMR_14_POSPRI", AdoType::VarWChar, 1, true},
    {"ISCMR_15_VALUTA", AdoType::VarWChar, 3, true},
    {"ISCMR_15_IZNOS", AdoType::Currency, 0, true},
    {"ISCMR_15_SLOVIMA", AdoType::VarWChar, 250, true},
    {"ISCMR_16_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_16_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_16_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_16_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_16_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_16_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_16_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_16_IDPDV", AdoType::VarWChar, 20, true},
    {"ISCMR_16_REGBRVOZ", AdoType::VarWChar, 20, true},
    {"ISCMR_16_REGBRPRI", AdoType::VarWChar, 20, true},
    {"ISCMR_17_SIFPAR", AdoType::VarWChar, 10, true},
    {"ISCMR_17_NAZPAR", AdoType::VarWChar, 80, true},
    {"ISCMR_17_ULIPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_17_PTTPAR", AdoType::VarWChar, 5, true},
    {"ISCMR_17_MJEPAR", AdoType::VarWChar, 40, true},
    {"ISCMR_17_SIFDRZ", AdoType::VarWChar, 3, true},
    {"ISCMR_17_NAZDRZ", AdoType::VarWChar, 40, true},
    {"ISCMR_17_IDPDV", AdoType::VarWChar, 20, true},
    {"ISCMR_17_REGBRVOZ", AdoType::VarWChar, 20, true},
    {"ISCMR_17_REGBRPRI", AdoType::VarWChar, 20, true},
    {"ISCMR_18_PRIMJEDBE", AdoType::LongVarWChar, 800, true},
    {"ISCMR_19_POSDOG", AdoType::LongVarWChar, 800, true},
    {"ISCMR_21_MJESTO", AdoType::VarWChar, 40, true},
    {"ISCMR_22_IMEPRE", AdoType::VarWChar, 40, true},
    {"ISCMR_22_POTPIS", AdoType::LongVarWChar, 800, true},
    {"ISCMR_23_IMEPRE", AdoType::VarWChar, 40, true},
    {"ISCMR_NAP", AdoType::VarWChar, 80, true},
    {"ISCMR_STA", AdoType::SmallInt, 0, true},
    {"ISCMR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISCMR_815Ix[] = {{"ISCMR_RBR", true, true}};

constexpr ColumnDef kISKN_816[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"ISKN_RBR", AdoType::Single, 0, true},
    {"ISKN_DAT", kDate, 0, true},
    {"ISKN_SIFDOB", AdoType::VarWChar, 10, true},
    {"ISKN_NAZDOB", AdoType::VarWChar, 255, true},
    {"ISKN_SADNAR", AdoType::VarWChar, 255, true},
    {"ISKN_VRJNAR", AdoType::VarWChar, 255, true},
    {"ISKN_ROKISP", AdoType::VarWChar, 255, true},
    {"ISKN_BIDPRI", AdoType::VarWChar, 255, true},
    {"ISKN_PRNDAT", kDate, 0, true},
    {"ISKN_PRNUFA", AdoType::VarWChar, 255, true},
    {"ISKN_PRNIZN", AdoType::Currency, 0, true},
    {"ISKN_RACDAT", kDate, 0, true},
    {"ISKN_RACUFA", AdoType::VarWChar, 255, true},
    {"ISKN_RACIZN", AdoType::Currency, 0, true},
    {"ISKN_PLADAT", AdoType::VarWChar, 255, true},
    {"ISKN_UVOZAK", AdoType::VarWChar, 255, true},
    {"ISKN_RADNAL", AdoType::VarWChar, 255, true},
    {"ISKN_REFERENT", AdoType::VarWChar, 255, true},
    {"ISKN_NAP", AdoType::VarWChar, 80, true},
    {"ISKN_STA", AdoType::SmallInt, 0, true},
    {"ISKN_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kISKN_816Ix[] = {{"ISKN_RBR", true, true}};

constexpr ColumnDef kGRZRNL_821[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GRZRNL_SIF", AdoType::VarWChar, 20, false},
    {"GRZRNL_NAZ", AdoType::VarWChar, 80, true},
    {"GRZRNL_DATOTV", kDate, 0, true},
    {"GRZRNL_DATZAT", kDate, 0, true},
    {"GRZRNL_PAR", AdoType::VarWChar, 10, true},
    {"GRZRNL_NPAR", AdoType::VarWChar, 80, true},
    {"GRZRNL_MJRAD", AdoType::VarWChar, 250, true},
    {"GRZRNL_UVRAD", AdoType::Currency, 0, true},
    {"GRZRNL_UVMAT", AdoType::Currency, 0, true},
    {"GRZRNL_USRAD", AdoType::Currency, 0, true},
    {"GRZRNL_UVOTR", AdoType::Currency, 0, true},
    {"GRZRNL_PVSR", AdoType::Currency, 0, true},
    {"GRZRNL_TXT", AdoType::LongVarWChar, 800, true},
    {"GRZRNL_OTP", AdoType::LongVarWChar, 255, true},
    {"GRZRNL_RAC", AdoType::LongVarWChar, 255, true},
    {"GRZRNL_PIS", AdoType::LongVarWChar, 255, true},
    {"GRZRNL_AKT", AdoType::SmallInt, 0, true},
    {"GRZRNL_STA", AdoType::SmallInt, 0, true},
    {"GRZRNL_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGRZRNL_821Ix[] = {{"GRZRNL_SIF", true, true}};

constexpr ColumnDef kGRPRNLM_822[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GRPRNLM_RNL", AdoType::VarWChar, 20, false},
    {"GRPRNLM_DAT", kDate, 0, true},
    {"GRPRNLM_ART", AdoType::VarWChar, 25, true},
    {"GRPRNLM_NART", AdoType::VarWChar, 250, true},
    {"GRPRNLM_JART", AdoType::VarWChar, 4, true},
    {"GRPRNLM_TART", AdoType::VarWChar, 1, true},
    {"GRPRNLM_POR", AdoType::VarWChar, 3, true},
    {"GRPRNLM_STP", AdoType::Single, 0, true},
    {"GRPRNLM_KOL", AdoType::Single, 0, true},
    {"GRPRNLM_NC", AdoType::Currency, 0, true},
    {"GRPRNLM_NV", AdoType::Currency, 0, true},
    {"GRPRNLM_CBP", AdoType::Currency, 0, true},
    {"GRPRNLM_VBP", AdoType::Currency, 0, true},
    {"GRPRNLM_CPN", AdoType::Currency, 0, true},
    {"GRPRNLM_VPN", AdoType::Currency, 0, true},
    {"GRPRNLM_CSP", AdoType::Currency, 0, true},
    {"GRPRNLM_VSP", AdoType::Currency, 0, true},
    {"GRPRNLM_OTP", AdoType::VarWChar, 20, true},
    {"GRPRNLM_RAC", AdoType::VarWChar, 20, true},
    {"GRPRNLM_PIS", AdoType::VarWChar, 20, true},
    {"GRPRNLM_STA", AdoType::SmallInt, 0, true},
    {"GRPRNLM_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGRPRNLM_822Ix[] = {{"GRPRNLM_RNL+GRPRNLM_DAT+AUTOID", false, false}};

constexpr ColumnDef kGRPRNLR_823[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GRPRNLR_RNL", AdoType::VarWChar, 20, false},
    {"GRPRNLR_DAT", kDate, 0, true},
    {"GRPRNLR_DJE", AdoType::Integer, 0, true},
    {"GRPRNLR_NDJE", AdoType::VarWChar, 80, true},
    {"GRPRNLR_OD", kDate, 8, true},
    {"GRPRNLR_DO", kDate, 8, true},
    {"GRPRNLR_SAT", AdoType::Single, 0, true},
    {"GRPRNLR_CIJ", AdoType::Currency, 8, true},
    {"GRPRNLR_IZN", AdoType::Currency, 8, true},
    {"GRPRNLR_TXT", AdoType::VarWChar, 250, true},
    {"GRPRNLR_STA", AdoType::SmallInt, 0, true},
    {"GRPRNLR_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGRPRNLR_823Ix[] = {{"GRPRNLR_RNL+GRPRNLR_DAT+AUTOID", false, false}};

constexpr ColumnDef kGRPRNLO_824[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GRPRNLO_RNL", AdoType::VarWChar, 20, false},
    {"GRPRNLO_DAT", kDate, 0, true},
    {"GRPRNLO_TXT", AdoType::VarWChar, 250, true},
    {"GRPRNLO_IZN", AdoType::Currency, 8, true},
    {"GRPRNLO_STA", AdoType::SmallInt, 0, true},
    {"GRPRNLO_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGRPRNLO_824Ix[] = {{"GRPRNLO_RNL+GRPRNLO_DAT+AUTOID", false, false}};

constexpr ColumnDef kGRPRNLP_825[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"GRPRNLP_RNL", AdoType::VarWChar, 20, false},
    {"GRPRNLP_DAT", kDate, 0, true},
    {"GRPRNLP_ART", AdoType::VarWChar, 25, true},
    {"GRPRNLP_NART", AdoType::VarWChar, 250, true},
    {"GRPRNLP_JART", AdoType::VarWChar, 4, true},
    {"GRPRNLP_TART", AdoType::VarWChar, 1, true},
    {"GRPRNLP_POR", AdoType::VarWChar, 3, true},
    {"GRPRNLP_STP", AdoType::Single, 0, true},
    {"GRPRNLP_KOL", AdoType::Single, 0, true},
    {"GRPRNLP_NC", AdoType::Currency, 0, true},
    {"GRPRNLP_NV", AdoType::Currency, 0, true},
    {"GRPRNLP_CBP", AdoType::Currency, 0, true},
    {"GRPRNLP_VBP", AdoType::Currency, 0, true},
    {"GRPRNLP_CPN", AdoType::Currency, 0, true},
    {"GRPRNLP_VPN", AdoType::Currency, 0, true},
    {"GRPRNLP_CSP", AdoType::Currency, 0, true},
    {"GRPRNLP_VSP", AdoType::Currency, 0, true},
    {"GRPRNLP_OTP", AdoType::VarWChar, 20, true},
    {"GRPRNLP_RAC", AdoType::VarWChar, 20, true},
    {"GRPRNLP_PIS", AdoType::VarWChar, 20, true},
    {"GRPRNLP_STA", AdoType::SmallInt, 0, true},
    {"GRPRNLP_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kGRPRNLP_825Ix[] = {{"GRPRNLP_RNL+GRPRNLP_DAT+AUTOID", false, false}};

constexpr ColumnDef kRMOBROPD_841[] = {
    {"AUTOID", AdoType::Integer, 0, false},
    {"RMOBROPD_DAT", kDate, 0, true},
    {"RMOBROPD_2_SIFPAR", AdoType::VarWChar, 10, true},
    {"RMOBROPD_2_NAZPAR", AdoType::VarWChar, 120, true},
    {"RMOBROPD_2_ULIPAR", AdoType::VarWChar, 40, true},
    {"RMOBROPD_2_PTTPAR", AdoType::VarWChar, 5, true},
    {"RMOBROPD_2_MJEPAR", AdoType::VarWChar, 40, true},
    {"RMOBROPD_2_PDVIDPAR", AdoType::VarWChar, 20, true},
    {"RMOBROPD_3_KOLVRSDOB", AdoType::LongVarWChar, 800, true},
    {"RMOBROPD_4_DATZAP", kDate, 0, true},
    {"RMOBROPD_4_MJEZAP", AdoType::VarWChar, 40, true},
    {"RMOBROPD_5_SIFDRZ", AdoType::VarWChar, 3, true},
    {"RMOBROPD_5_NAZDRZ", AdoType::VarWChar, 40, true},
    {"RMOBROPD_6_IDENT", AdoType::VarWChar, 120, true},
    {"RMOBROPD_7_IDENT", AdoType::VarWChar, 120, true},
    {"RMOBROPD_STA", AdoType::SmallInt, 0, true},
    {"RMOBROPD_USR", AdoType::VarWChar, 20, true},
};

constexpr IndexDef kRMOBROPD_841Ix[] = {{"RMOBROPD_DAT+AUTOID", false, false}};

constexpr TableDef kTables[] = {
    {400, "TOSJ", NameRule::Fixed, nullptr, FillerFails, sy_table_init::InitTOSJ, kTOSJ_400, kTOSJ_400Ix},
    {401, "TOSA", NameRule::Fixed, nullptr, 0, nullptr, kTOSA_401, kTOSA_401Ix},
    {402, "TOSI", NameRule::Fixed, nullptr, Existence, sy_table_init::InitTOSI, kTOSI_402, kTOSI_402Ix},
    {403, "TOSK", NameRule::Fixed, nullptr, 0, nullptr, kTOSK_403, kTOSK_403Ix},
    {404, "TOSE", NameRule::Fixed, nullptr, 0, nullptr, kTOSE_404, kTOSE_404Ix},
    {411, "TOSD", NameRule::Fixed, nullptr, 0, nullptr, kTOSD_411, kTOSD_411Ix},
    {421, "TOSOZPOA", NameRule::Year, nullptr, 0, nullptr, kTOSOZPOA_421, kTOSOZPOA_421Ix},
    {422, "TOSOPPOA", NameRule::Year, nullptr, 0, nullptr, kTOSOPPOA_422, kTOSOPPOA_422Ix},
    {423, "TOSOZKOA", NameRule::Year, nullptr, 0, nullptr, kTOSOZKOA_423, kTOSOZKOA_423Ix},
    {424, "TOSOPKOA", NameRule::Year, nullptr, 0, nullptr, kTOSOPKOA_424, kTOSOPKOA_424Ix},
    {432, "TOSOREV2", NameRule::Year, nullptr, 0, nullptr, kTOSOREV2_432, kTOSOREV2_432Ix},
    {451, "TSIK", NameRule::Fixed, nullptr, 0, nullptr, kTSIK_451, kTSIK_451Ix},
    {461, "TSIP", NameRule::Fixed, nullptr, 0, nullptr, kTSIP_461, kTSIP_461Ix},
    {491, "TODI", NameRule::Year, nullptr, 0, nullptr, kTODI_491, kTODI_491Ix},
    {740, "OTPADTZUP", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTZUP_740, kOTPADTZUP_740Ix},
    {741, "OTPADTOIG", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTOIG_741, kOTPADTOIG_741Ix},
    {742, "OTPADTNAS", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTNAS_742, kOTPADTNAS_742Ix},
    {743, "OTPADTLOK", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTLOK_743, kOTPADTLOK_743Ix},
    {761, "OTPADTKBO", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTKBO_761, kOTPADTKBO_761Ix},
    {762, "OTPADTNKD", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTNKD_762, kOTPADTNKD_762Ix},
    {763, "OTPADTTOT", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTTOT_763, kOTPADTTOT_763Ix},
    {764, "OTPADTHOO", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTHOO_764, kOTPADTHOO_764Ix},
    {765, "OTPADTFSO", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTFSO_765, kOTPADTFSO_765Ix},
    {766, "OTPADTNPO", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTNPO_766, kOTPADTNPO_766Ix},
    {767, "OTPADTNPR", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTNPR_767, kOTPADTNPR_767Ix},
    {768, "OTPADTVDJ", NameRule::Fixed, nullptr, Existence, nullptr, kOTPADTVDJ_768, kOTPADTVDJ_768Ix},
    {771, "OTPADONTO", NameRule::Year, nullptr, Existence, nullptr, kOTPADONTO_771, kOTPADONTO_771Ix},
    {772, "OTPADPLO", NameRule::Year, nullptr, 0, nullptr, kOTPADPLO_772, kOTPADPLO_772Ix},
    {773, "OTPADOTKBL", NameRule::Year, nullptr, 0, nullptr, kOTPADOTKBL_773, kOTPADOTKBL_773Ix},
    {779, "OTPADONTOP", NameRule::Year, nullptr, Existence, nullptr, kOTPADONTOP_779, kOTPADONTOP_779Ix},
    {781, "OTPADOBRPAR", NameRule::Fixed, nullptr, 0, nullptr, kOTPADOBRPAR_781, kOTPADOBRPAR_781Ix},
    {782, "OTPADOBRSTR", NameRule::Fixed, nullptr, 0, nullptr, kOTPADOBRSTR_782, kOTPADOBRSTR_782Ix},
    {783, "OTPADOBRNZP", NameRule::Fixed, nullptr, 0, nullptr, kOTPADOBRNZP_783, kOTPADOBRNZP_783Ix},
    {801, "ISNOME", NameRule::Fixed, nullptr, Existence, sy_table_init::InitISNOME, kISNOME_801, kISNOME_801Ix},
    {802, "ISJMJE", NameRule::Fixed, nullptr, Existence, sy_table_init::InitISJMJE, kISJMJE_802, kISJMJE_802Ix},
    {811, "ISZOBR", NameRule::Year, nullptr, Existence, nullptr, kISZOBR_811, kISZOBR_811Ix},
    {812, "ISPOBR", NameRule::Year, nullptr, Existence, nullptr, kISPOBR_812, kISPOBR_812Ix},
    {813, "ISZDOK", NameRule::Year, nullptr, 0, nullptr, kISZDOK_813, kISZDOK_813Ix},
    {814, "ISPDOK", NameRule::Year, nullptr, 0, nullptr, kISPDOK_814, kISPDOK_814Ix},
    {815, "ISCMR", NameRule::Year, nullptr, 0, nullptr, kISCMR_815, kISCMR_815Ix},
    {816, "ISKN", NameRule::Year, nullptr, 0, nullptr, kISKN_816, kISKN_816Ix},
    {821, "GRZRNL", NameRule::Fixed, nullptr, Message, nullptr, kGRZRNL_821, kGRZRNL_821Ix},
    {822, "GRPRNLM", NameRule::Named, "GRPRNLM", Existence, nullptr, kGRPRNLM_822, kGRPRNLM_822Ix},
    {823, "GRPRNLR", NameRule::Named, "GRPRNLR", Existence, nullptr, kGRPRNLR_823, kGRPRNLR_823Ix},
    {824, "GRPRNLO", NameRule::Named, "GRPRNLO", Existence, nullptr, kGRPRNLO_824, kGRPRNLO_824Ix},
    {825, "GRPRNLP", NameRule::Named, "GRPRNLP", Existence, nullptr, kGRPRNLP_825, kGRPRNLP_825Ix},
    {841, "RMOBROPD", NameRule::Fixed, nullptr, 0, nullptr, kRMOBROPD_841, kRMOBROPD_841Ix},
};

}  // namespace

std::span<const TableDef> RegisterDefinitions() { return kTables; }

}  // namespace sy_table
