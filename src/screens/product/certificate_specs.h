#pragma once
// The strength certificates: the compressive-strength certificates STREP and STREP2 and the
// flexural-strength certificate KANGDO, one family of the binder-test screens whose variants
// differ in captions, in whether the recompute sets the dates, in the admixture list and in
// the product inspection they take rows from.
#include <QDate>
#include <QStringList>

#include "calc/binder/binder.h"
#include "calc/product/certificate.h"
#include "screens/binder/binder_screen.h"

namespace kv {

QStringList certificate_screen_names();
BinderSpec certificate_spec(const QString& name);

// The recompute of a certificate row; `dates`: the issue date follows the strengths and an
// empty sampling date takes the test date; `part`: how the type text gives the strength.
binder::Outcome certificate(const binder::Record& r, bool dates, product::StrengthPart part);

// The import of a product-inspection row (RCHK or RCHK2) sampled on `date` into the current
// row of `screen`: the rows offered from the first of that date, one picked, a Yes to the
// question; then the boxes that take imported values turn green and the row is recomputed.
void import_product_row(BinderScreen& screen, const QString& table, QDate date);

}  // namespace kv
