// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Associations.h"

#include "settings/ExecutablePath.h"

#ifdef _WIN32
#include "settings/RegistryAssociations.h"
#include "settings/WindowsRegistry.h"
#else
#include "settings/FreedesktopAssociations.h"
#include "settings/XdgFolders.h"
#endif

namespace quellmir {

namespace {

AssociationBackend* g_backend = nullptr;

AssociationBackend& platformBackend()
{
#ifdef _WIN32
    // Declared before the back end that is handed it, so it is built first and destroyed last.
    static WindowsRegistry registry;
    static RegistryAssociations backend(registry, executablePath());
#else
    static FreedesktopAssociations backend(XdgFolders::fromEnvironment(), executablePath());
#endif
    return backend;
}

} // namespace

AssociationBackend& associationBackend()
{
    return g_backend ? *g_backend : platformBackend();
}

void setAssociationBackend(AssociationBackend* backend)
{
    g_backend = backend;
}

bool IsAssociated(const std::string& extension)
{
    return associationBackend().isAssociated(extension);
}

void MakeAssociation(const std::string& extension)
{
    associationBackend().makeAssociation(extension);
}

void RemoveAssociation(const std::string& extension)
{
    associationBackend().removeAssociation(extension);
}

} // namespace quellmir
