#pragma once
// Resource ids of this subsystem; unique across the program.
