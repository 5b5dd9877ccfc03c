// Tests of the character engine: PrestigeScript.
