namespace engine::nav {}
