return {Format = "battlefx grove", Props = {{Kind = "partsys", Name = "a.p2d", Pos = {0.5, 0.5}}}}
