local t = {}
for i = 1, 9 do table.insert(t, {Name = ("x"):rep(i)}) end
CURRENT_TABLE_BG, CURRENT_ACTION, EDITOR_WIDGET_C_BG = t, "AddDecal", 2
print(pcall(BgEditScrollEnvUp), pcall(OpenEditorBG), pcall(AddObjectSetBG, "a", t, 1))
return t
