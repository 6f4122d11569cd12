#pragma once

#include "U_Datamodule_Library.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <memory>

// The module's application object and data module, with Database1 attached to a session of the
// test database, as after DBSync.
class FrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_ = std::make_unique<korva::Application>();
        DataModule_Library = new TDataModule_Library(app_.get());
        conn_ = korva::test::TestDatabase::instance().connect();
        korva::test::exec(conn_.get(), "CALL korva.set_nls_parameters()");
        DataModule_Library->Database1->attach(conn_.get());
    }

    void TearDown() override
    {
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app_.reset();
    }

    korva::Database &database() { return *DataModule_Library->Database1; }

    std::unique_ptr<korva::Application> app_;
    korva::test::Connection conn_;
};
