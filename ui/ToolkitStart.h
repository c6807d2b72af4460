// What is settled before the toolkit starts.
#pragma once

// Called by the application object's constructor, which the toolkit runs
// before it starts: where the program never draws with OpenGL (GTK), the
// toolkit is told so, so that it does not load the system's OpenGL
// libraries at its start to choose its windows' visuals (with a software
// renderer, some 50 MB of the program's memory, and the time to load them).
// A user's own choice in the environment stands.
void PrepareToolkit();
