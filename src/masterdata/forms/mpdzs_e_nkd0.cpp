#include "masterdata/forms/mpdzs_e_nkd0.h"

mpdzs_e_nkd0::mpdzs_e_nkd0(QWidget* parent)
    : ClassificationForm(parent, Source(), QStringLiteral("mpdzs_e_nkd0"),
                         QStringLiteral("NKD 2025 - Nacionalna klasifikacija djelatnosti u RH")) {}
