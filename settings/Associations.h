// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/AssociationBackend.h"

#include <string>

namespace quellmir {

// The back end the routines below use: the platform's, unless another has been set.
AssociationBackend& associationBackend();
// Sets the back end the routines use; nullptr goes back to the platform's. Not owned.
void setAssociationBackend(AssociationBackend* backend);

bool IsAssociated(const std::string& extension);
void MakeAssociation(const std::string& extension);
void RemoveAssociation(const std::string& extension);

} // namespace quellmir
