#include "masterdata/forms/mpdzs_e_kpd0.h"

mpdzs_e_kpd0::mpdzs_e_kpd0(QWidget* parent)
    : ClassificationForm(parent, Source(), QStringLiteral("mpdzs_e_kpd0"),
                         QStringLiteral("KPD 2025 - Nacionalna klasifikacija proizvoda u RH")) {}
