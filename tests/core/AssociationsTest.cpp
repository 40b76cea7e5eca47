// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Associations.h"

#include "MemoryRegistry.h"
#include "settings/RegistryAssociations.h"

#include <gtest/gtest.h>

namespace quellmir {
namespace {

constexpr const char* kExe = "C:\\Program Files\\Quellmir\\Quellmir.exe";

TEST(AssociationsTest, FreeRoutinesUseTheBackEndThatIsSet)
{
    MemoryRegistry registry;
    RegistryAssociations associations(registry, kExe);
    AssociationBackend& platform = associationBackend();
    setAssociationBackend(&associations);
    EXPECT_EQ(&associationBackend(), &associations);

    MakeAssociation(".diz");
    EXPECT_TRUE(IsAssociated(".diz"));
    EXPECT_NE(registry.dump(), "");
    RemoveAssociation(".diz");
    EXPECT_FALSE(IsAssociated(".diz"));
    EXPECT_EQ(registry.dump(), "");

    setAssociationBackend(nullptr);
    EXPECT_EQ(&associationBackend(), &platform);
}

} // namespace
} // namespace quellmir
