#pragma once

#include "framework/api/storage/ICloudStorageService.h"
#include "framework/api/storage/NullCloudStorageOperations.h"

namespace framework::api::storage {

// Cloud storage with nothing in it.
class NullCloudStorageService final
    : public NullCloudStorageOperations<ICloudStorageService, NullCloudStorageService> {};

}  // namespace framework::api::storage
