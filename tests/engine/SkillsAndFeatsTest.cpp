// Tests of the character engine: SkillsAndFeats.
