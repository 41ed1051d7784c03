#pragma once
// A fresh installation with a started shell and every screen registered: the data
// conversion and the structure tools run on its program and data folders.
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"

namespace kv::test {

class ConversionTest : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        begin();
        register_screens();
        start_shell();
        program = shell->program_folder();
        data = shell->data_folder();
        msgs->shown.clear();
    }

    QString program, data;
};

}  // namespace kv::test
