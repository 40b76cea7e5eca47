#pragma once

#include <string>

namespace quellmir {

// Makes the program the one that opens files of an extension (".nfo", ".diz", dot included), or
// gives the extension back. Each platform has its own way: the registry on Windows, the
// freedesktop MIME defaults on Linux; tests hand in their own.
class AssociationBackend {
public:
    virtual ~AssociationBackend() = default;

    virtual bool isAssociated(const std::string& extension) = 0;
    virtual void makeAssociation(const std::string& extension) = 0;
    virtual void removeAssociation(const std::string& extension) = 0;
};

// The back end the routines below use: the platform's, unless another has been set.
AssociationBackend& associationBackend();
// Sets the back end the routines use; nullptr goes back to the platform's. Not owned.
void setAssociationBackend(AssociationBackend* backend);

bool IsAssociated(const std::string& extension);
void MakeAssociation(const std::string& extension);
void RemoveAssociation(const std::string& extension);

} // namespace quellmir
