#pragma once

#include "framework/api/storage/ICloudStorageAdapter.h"
#include "framework/api/storage/NullCloudStorageOperations.h"

namespace framework::api::storage {

// Cloud storage with nothing in it.
class NullCloudStorageAdapter final
    : public NullCloudStorageOperations<ICloudStorageAdapter, NullCloudStorageAdapter> {};

}  // namespace framework::api::storage
