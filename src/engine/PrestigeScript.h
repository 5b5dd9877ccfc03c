#pragma once

// The class requirement script: a race limit and script lines checked before a class is first taken.
