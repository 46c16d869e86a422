#pragma once

class FormRegistry;

namespace ledger_reports {

// The account cards "gk_p_akk.Form_Init" and "gk_i_akk", the journal entry print "gk_i_isp"
// and the summary journal "gk_p_ztem" and "gk_i_ztem".
void RegisterForms(FormRegistry& forms);

}  // namespace ledger_reports
