#include "screens/register_screens.h"

#include "framework/action_bar.h"
#include "framework/document_services.h"
#include "legacy/older_host.h"
#include "screens/aggregate/aggregate_screens.h"
#include "screens/aggregate/physical_screens.h"
#include "screens/basis/basis_screens.h"
#include "screens/binder/binder_screen.h"
#include "screens/chart/xrschart.h"
#include "screens/design/design_screens.h"
#include "screens/design/nasa_print.h"
#include "screens/design/new_nasatest.h"
#include "screens/design/ynasa_print.h"
#include "screens/equipment/cunit_screen.h"
#include "screens/equipment/jung_screen.h"
#include "screens/fieldmix/data_read.h"
#include "screens/fieldmix/hjbhap.h"
#include "screens/fieldmix/nhjbhap.h"
#include "screens/fresh/fresh_screens.h"
#include "screens/mix/mix_screens.h"
#include "screens/older/sieve_families.h"
#include "screens/process/process_screens.h"
#include "screens/product/certificate_screens.h"
#include "screens/product/product_screens.h"
#include "screens/reports/baehapsu.h"
#include "screens/specimen/specimen_screens.h"
#include "screens/trial/pmdes.h"
#include "screens/trial/trial_screens.h"
#include "screens/weighing/weighing_screens.h"
#include "shell/conversion/data_con.h"
#include "shell/screen_registry.h"

namespace kv {

void register_screens()
{
    register_aggregate_screens();
    register_mix_screens();
    register_trial_screens();
    register_design_screens();
    register_nasa_print();
    register_ynasa_print();
    register_fieldmix_screens();
    register_hjbhap_screens();
    register_data_read_screen();
    register_report_screens();
    register_binder_screens();
    register_physical_screens();
    register_chart_screens();
    register_process_screens();
    register_weighing_screens();
    register_cunit_screen();
    register_jung_screens();
    register_fresh_screens();
    register_product_screens();
    register_certificate_screens();
    register_specimen_screens();
    register_basis_screens();
    register_data_conversion();
    // Opened by no menu item: the six-page concrete mix design and the head office's mix
    // ratios.
    register_new_nasatest_screen();
    register_pmdes_screen();
    // Opened by no menu item: the host of the older copies' classes.
    older::register_older_host();
    older::register_sieve_families();
    // Every document screen has a bar of the same pictures, a background picture of the
    // settings and texts measured in the code page.
    set_opening_preparation([] {
        prepare_bar_icons();
        prepare_document_openings();
    });
}

}  // namespace kv
